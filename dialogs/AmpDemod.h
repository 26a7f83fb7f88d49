// "Optionen für AM-Demodulator 1/2": AM demodulation of a set by an ideal
// envelope, a real envelope (RC low-pass with a time constant) or
// synchronously with a local carrier.
#pragma once

#include "dialogs/basis/Demodulatordialog.h"
#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

class CAmpDemod : public Demodulatordialog {
    Q_OBJECT
public:
    enum Id {
        IDEALE_HUELLKURVE = 1002,
        REALE_HUELLKURVE = 1003,
        ZEITKONSTANTE_TEXT = 65400,
        ZEITKONSTANTE = 618,
        SYNCHRON = 1004,
        FREQUENZABWEICHUNG_TEXT = 65401,
        FREQUENZABWEICHUNG_EINHEIT = 65402,
        PHASENABWEICHUNG_TEXT = 65403,
        PHASENABWEICHUNG_EINHEIT = 65404,
        UNTERE_BANDGRENZE_TEXT = 65405,
        UNTERE_BANDGRENZE_EINHEIT = 65406,
        OBERE_BANDGRENZE_TEXT = 65407,
        OBERE_BANDGRENZE_EINHEIT = 65408,
        VERSTAERKUNGSFAKTOR_TEXT = 65409,
        HILFE = 1000,
    };
    // `demodulatorwahl`
    enum Wahl {
        IDEAL = signalwerk::IDEALE_HUELLKURVE,
        REAL = signalwerk::REALE_HUELLKURVE,
        SYNCHRONDEMODULATION = signalwerk::SYNCHRONDEMODULATION
    };

    CAmpDemod(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern = nullptr);

protected:
    void laden() override;
    bool lesen() override;
    QString pruefen() const override;
    QString titel() const override;
    Demodulatorsatz& gespeicherterSatz() override;
    void freigabe(int wahl) override;
    void uebernehmen(Parametersatz& s) const override;
};

} // namespace signalwerk
