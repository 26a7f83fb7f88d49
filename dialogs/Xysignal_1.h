// "Koeffizienteneingabe": the source signal of one parameter set as a sum of
// up to ten cosines, "Schwingung 1" to "Schwingung 10", each with amplitude
// (V), frequency (kHz) and phase (degrees).
//
// The phase is shown with the opposite sign of the stored one. Every field is
// checked against its range as it is read (amplitudes, then frequencies, then
// phases, rows 1 to 10); the first field that fails gets the message and the
// focus. "Zufall", "Löschen" and "Reset" refill all fields at once without
// reading them. "Abbruch" writes the coefficients the set had at opening
// back into it and raises the change flag, without a refresh.
#pragma once

#include <functional>

#include "core/quelle.h"
#include "core/simulation.h"
#include "dialogs/basis/Optionsdialog.h"
#include "dialogs/layout/dialogregeln.h"

namespace signalwerk {

class CXysignal : public Optionsdialog {
    Q_OBJECT
public:
    // Control ids: the first of each column of ten (row n adds n - 1).
    static constexpr int AMPLITUDE_ID = 501;
    static constexpr int FREQUENZ_ID = 511;
    static constexpr int PHASE_ID = 521;
    static constexpr int ZUFALL_ID = 531;
    static constexpr int LOESCHEN_ID = 532;
    static constexpr int RESET_ID = 534;
    static constexpr int OK_ID = 1;
    static constexpr int ABBRUCH_ID = 2;
    static constexpr int HILFE_ID = 1007;

    // The message for a value outside its range, whichever field it is.
    static constexpr const char* BEREICHSMELDUNG = "\nAmplitudenwerte zwischen 0 und 5\n"
                                                   "Frequenzwerte zwischen 0 und 10 kHz\n"
                                                   "Phasenwerte zwischen -180 und 180 Grad\n";

    // `generator` gives the numbers of "Zufall"; the program's own by default.
    CXysignal(Parametersaetze& saetze, std::function<void()> alleFensterAktualisieren, QWidget* eltern = nullptr,
              Zufallsgenerator& generator = zufallsgenerator());

    // 1 = "Parametersatz 1", 0 = "Parametersatz 2".
    int satzwahl = 1;

    void reject() override;

protected:
    void laden() override;
    bool lesen() override;
    QString pruefen() const override { return {}; }
    void schreiben() override;
    // The first control, the button "Zufall".
    QWidget* fokusBeimOeffnen() const override;

private:
    void baueAuf();
    void zeigeArbeitskopie();
    bool liesImBereich(int id, float& feld, const Bereich& bereich);
    Koeffizientensatz& koeffizienten();

    Parametersaetze& saetze_;
    std::function<void()> alleFensterAktualisieren_;
    Zufallsgenerator& generator_;
    Koeffizienteneingabe eingabe_;
};

} // namespace signalwerk
