// "Optionen für Bandbegrenzung 1/2": the band-limitation channel of a set,
// a rectangular band-pass given by its bandwidth and centre frequency.
#pragma once

#include "dialogs/basis/Bandpassdialog.h"

namespace signalwerk {

class CBandPass : public Bandpassdialog {
    Q_OBJECT
public:
    enum Id {
        BANDBREITE_TEXT = 1024,
        BANDBREITE = 590,
        BANDBREITE_EINHEIT = 1025,
        MITTENFREQUENZ_TEXT = 1026,
        MITTENFREQUENZ = 591,
        MITTENFREQUENZ_EINHEIT = 1027,
        OK = 1,
        ABBRUCH = 2,
        HILFE = 1009,
    };

    CBandPass(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern = nullptr);

protected:
    QString pruefen() const override;
};

} // namespace signalwerk
