// "Optionen für Dämpfungsverzerrung 1/2": the Gaussian band-pass channel of
// a set, given by its bandwidth and centre frequency.
#pragma once

#include "dialogs/basis/Bandpassdialog.h"

namespace signalwerk {

class CGaussTp : public Bandpassdialog {
    Q_OBJECT
public:
    enum Id {
        UEBERSCHRIFT = 1048,
        BANDBREITE_TEXT = 1019,
        BANDBREITE = 580,
        BANDBREITE_EINHEIT = 1020,
        MITTENFREQUENZ_TEXT = 1021,
        MITTENFREQUENZ = 581,
        MITTENFREQUENZ_EINHEIT = 1022,
        OK = 1,
        ABBRUCH = 2,
        HILFE = 1023,
    };

    CGaussTp(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern = nullptr);

protected:
    QString pruefen() const override;
};

} // namespace signalwerk
