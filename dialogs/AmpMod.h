// "Amplitudenmodulation": the AM modulator of one parameter set. Shows the
// set's stored AM values; OK stores them and makes AM the set's active
// modulator, with the carrier copied into the demodulators. The band of the
// single-sideband filter ("von" ... "bis") can be typed only while "ESB" is
// chosen; "OSB" and "USB" choose "ESB" and put the band above or below the
// carrier.
#pragma once

#include "dialogs/basis/Modulatordialog.h"

namespace signalwerk {

class CAmpMod : public Modulatordialog {
    Q_OBJECT
public:
    // Control ids (OK and Abbruch: OK_KNOPF, ABBRUCH).
    enum : int {
        ZSB = 101,
        ESB = 102,
        OSB = 106,
        USB = 107,
        VON_TEXT = 1029,
        VON = 630,
        BIS_TEXT = 1030,
        BIS = 631,
        BIS_EINHEIT = 1031,
        TRAEGERHINWEIS = 65422,
        FREQUENZ_TEXT = 166,
        FREQUENZ = 557,
        FREQUENZ_EINHEIT = 65420,
        PHASE_TEXT = 65416,
        PHASE = 558,
        PHASE_EINHEIT = 1028,
        GLEICHANTEIL_TEXT = 65418,
        GLEICHANTEIL = 105,
        GLEICHANTEIL_EINHEIT = 65419,
        HILFE = 1002,
    };

    CAmpMod(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern = nullptr);

protected:
    void laden() override;
    bool lesen() override;
    QString pruefen() const override;
    void schreiben() override;

private:
    void aufbauen();
    void zeigeFelder();
    void bandFreigeben(bool frei);
    void seitenband(bool oberes);
};

} // namespace signalwerk
