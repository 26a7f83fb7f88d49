// What the AM and the FM/PM demodulator dialog share: the choice of method
// as radio buttons, the local carrier's deviations, the output band and the
// gain, one condition on them all, and the write-back into the stored
// record of the dialog's kind and into the set's active demodulator.
//
// The carrier copies (frequency, phase, constant) are the modulator
// dialogs' business and stay untouched here.
#pragma once

#include "dialogs/basis/Satzdialog.h"

class QGridLayout;

namespace signalwerk {

class Demodulatordialog : public Satzdialog {
    Q_OBJECT
public:
    // The edits both dialogs have, under the same ids.
    enum Feld {
        FREQUENZABWEICHUNG = 616,
        PHASENABWEICHUNG = 617,
        UNTERE_BANDGRENZE = 614,
        OBERE_BANDGRENZE = 615,
        VERSTAERKUNGSFAKTOR = 619,
        OK = 1,
        ABBRUCH = 2,
    };

protected:
    // The ids of the labels and units around those edits, which differ.
    struct Beschriftung {
        int frequenzText, frequenzEinheit;
        int phaseText, phaseEinheit;
        int untereText, untereEinheit;
        int obereText, obereEinheit;
        int verstaerkungText;
        int hilfeknopf;
    };

    Demodulatordialog(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern,
                       const char* vorlagentitel, const char* hilfeSchluesselwort, const Beschriftung& beschriftung);

    // Building, top to bottom: the subclass adds its radio buttons (and
    // own rows) to gitter(), then baueRest() adds the shared rows and the
    // buttons.
    QGridLayout* gitter() const { return gitter_; }
    void auswahlzeile(int id, const char* text, int wert, int kontext);
    void baueRest();

    void laden() override;
    bool lesen() override;
    QString pruefen() const override;
    void schreiben() override;

    virtual QString titel() const = 0;
    virtual Demodulatorsatz& gespeicherterSatz() = 0;
    // The enabling rules for a choice of method.
    virtual void freigabe(int wahl) = 0;
    // The working fields into the stored record and the active demodulator,
    // with its kind and method flags.
    virtual void uebernehmen(Parametersatz& s) const = 0;

    void abweichungenFreigeben(bool frei);

    Demodulatorsatz arbeit_;

private:
    Beschriftung beschriftung_;
    QGridLayout* gitter_;
    QButtonGroup* wahl_;
};

} // namespace signalwerk
