// "Optionen für Phasenverzerrung 1/2": the phase-distortion channel of a
// set, given by its "Grenzfrequenz". It has no "Hilfe" button; F1 and the
// context help work as everywhere.
#pragma once

#include "dialogs/basis/Satzdialog.h"

namespace signalwerk {

class CPhasenVer : public Satzdialog {
    Q_OBJECT
public:
    enum Id {
        GRENZFREQUENZ_TEXT = 65421,
        GRENZFREQUENZ = 101,
        GRENZFREQUENZ_EINHEIT = 1043,
        OK = 1,
        ABBRUCH = 2,
    };

    CPhasenVer(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern = nullptr);

protected:
    void laden() override;
    bool lesen() override;
    QString pruefen() const override;
    void schreiben() override;

private:
    float grenzfrequenz_ = 0;
};

} // namespace signalwerk
