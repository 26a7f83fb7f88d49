// The source of a parameter set: a sum of up to ten cosines, the five pattern
// signals and the data operations behind the coefficient dialog.
#pragma once

#include <array>
#include <cstdint>

#include "core/simulation.h"

namespace signalwerk {

// q(t) = sum A_n cos(2 pi f_n t + phi_n) on all 4101 samples.
void berechneQuellensignal(const Koeffizientensatz& koeffizienten, Abtastsignal& q);

// Q(f): each coefficient adds A_n e^(j phi_n) / 2 to line trunc(2 f_n).
void berechneQuellenspektrum(const Koeffizientensatz& koeffizienten, Linienspektrum& Q);

// Adds A_n e^(j phi_n) / 2 of every coefficient to its line of X.
void addiereQuellenlinien(const Koeffizientensatz& koeffizienten, Linienspektrum& X);

// The coefficients of pattern m (MUSTERSIGNAL_1 .. TRAPEZSIGNAL), phases in
// the stored sense; the change flag is 0.
Koeffizientensatz mustersignal(int muster);

// What a pattern command does to its set: records the choice, loads the table
// and raises the source flag. The caller then refreshes all windows.
void waehleMustersignal(Parametersatz& satz, int muster);

// The program's pseudo-random numbers: never seeded, so "Zufall" gives the
// same values on every run.
class Zufallsgenerator {
public:
    std::int32_t naechste(); // 0..32767
private:
    std::uint32_t zustand_ = 1;
};
Zufallsgenerator& zufallsgenerator();

// The working copy of the coefficient dialog: ten amplitudes, ten frequencies
// and ten phases as the user sees them (the negated stored phase).
struct Koeffizientenwerte {
    std::array<float, KOEFFIZIENTEN> amplitude{};
    std::array<float, KOEFFIZIENTEN> frequenz{};
    std::array<float, KOEFFIZIENTEN> phase{}; // displayed sense
};

class Koeffizienteneingabe {
public:
    // Opening for a set: working copy from the record, backup of the record.
    void oeffnen(const Koeffizientensatz& koeffizienten);

    void zufall(Zufallsgenerator& generator);
    void loeschen();
    void reset();
    // Stores the working copy (phases negated back) and raises the flag.
    void ok(Koeffizientensatz& koeffizienten) const;
    // Reset, then store: the record is as it was at opening, flag raised.
    void abbruch(Koeffizientensatz& koeffizienten);

    Koeffizientenwerte& arbeitskopie() { return arbeitskopie_; }
    const Koeffizientenwerte& arbeitskopie() const { return arbeitskopie_; }

private:
    Koeffizientenwerte arbeitskopie_;
    Koeffizientensatz sicherung_;
};

} // namespace signalwerk
