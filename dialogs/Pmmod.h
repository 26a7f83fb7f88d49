// "Phasenmodulation": the FM or PM modulator of one parameter set, one
// dialog for both angle modulations. Shows the set's stored values of the
// selected kind; OK stores them and makes that kind the set's active
// modulator, with carrier and modulator constant copied into the
// demodulators. The constant is in kHz/V for FM and 1/V for PM.
#pragma once

#include "dialogs/basis/Modulatordialog.h"

namespace signalwerk {

class CPmmod : public Modulatordialog {
    Q_OBJECT
public:
    // Control ids (OK and Abbruch: OK_KNOPF, ABBRUCH).
    enum : int {
        IDEAL = 101,
        REAL = 102,
        TRAEGERHINWEIS = 65424,
        FREQUENZ_TEXT = 65412,
        FREQUENZ = 557,
        FREQUENZ_EINHEIT = 65413,
        PHASE_TEXT = 65410,
        PHASE = 558,
        PHASE_EINHEIT = 65411,
        KONSTANTE_TEXT = 65414,
        KONSTANTE = 105,
        KONSTANTE_EINHEIT = 65415,
        HILFE = 1008,
    };

    CPmmod(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern = nullptr);

    // 1 = FM, 0 = PM; set before opening.
    int artwahl = 1;

protected:
    void laden() override;
    bool lesen() override;
    QString pruefen() const override;
    void schreiben() override;

private:
    bool fm() const { return artwahl == 1; }
    Modulatorsatz& gespeicherterModulator();
};

} // namespace signalwerk
