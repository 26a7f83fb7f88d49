// What the band-limitation and the Gaussian band-pass dialog share: both
// edit a Bandpasssatz of the selected set (bandwidth and centre frequency,
// kHz) and on OK make their channel model the set's active one.
#pragma once

#include "dialogs/basis/Satzdialog.h"

namespace signalwerk {

class Bandpassdialog : public Satzdialog {
    Q_OBJECT
protected:
    // One entry "label, field, unit" with its help context.
    struct Zeile {
        int textId, feldId, einheitId, kontext;
    };
    struct Kanal {
        Bandpasssatz Parametersatz::*satzteil;
        Kanalart kanalart;
        const char* vorlagentitel; // until the first opening
        const char* titel;         // then, with the set's number
        const char* hilfeSchluesselwort;
        int ueberschriftId; // 0: no heading
        const char* ueberschrift;
        Zeile bandbreite, mittenfrequenz;
        int hilfeknopfId;
    };

    Bandpassdialog(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern,
                    const Kanal& kanal);

    void laden() override;
    bool lesen() override;
    void schreiben() override;

    Bandpasssatz arbeit_;

private:
    void baueFormular();

    Kanal kanal_;
};

} // namespace signalwerk
