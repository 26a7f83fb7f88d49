// "Optionen für FM-Demodulator 1/2" and "Optionen für PM-Demodulator 1/2":
// FM or PM demodulation of a set, ideal (from the complex envelope) or
// real (mixing with a local carrier). `artwahl` (1 = FM, 0 = PM) is set by
// the opening command beside `satzwahl`.
#pragma once

#include "dialogs/basis/Demodulatordialog.h"

namespace signalwerk {

class CPmDemod : public Demodulatordialog {
    Q_OBJECT
public:
    enum Id {
        IDEAL_KNOPF = 1005,
        REAL_KNOPF = 1006,
        FREQUENZABWEICHUNG_TEXT = 65425,
        FREQUENZABWEICHUNG_EINHEIT = 65426,
        PHASENABWEICHUNG_TEXT = 65427,
        PHASENABWEICHUNG_EINHEIT = 65428,
        UNTERE_BANDGRENZE_TEXT = 65429,
        UNTERE_BANDGRENZE_EINHEIT = 65431,
        OBERE_BANDGRENZE_TEXT = 65430,
        OBERE_BANDGRENZE_EINHEIT = 65432,
        VERSTAERKUNGSFAKTOR_TEXT = 65433,
        HILFE = 1012,
    };
    // `demodulatorwahl`
    enum Wahl { IDEAL = 0, REAL = 1 };

    CPmDemod(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern = nullptr);

    int artwahl = 1;

protected:
    QString pruefTitel() const override;
    QString titel() const override;
    Demodulatorsatz& gespeicherterSatz() override;
    void freigabe(int wahl) override;
    void uebernehmen(Parametersatz& s) const override;
};

} // namespace signalwerk
