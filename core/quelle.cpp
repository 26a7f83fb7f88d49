/*
 * Builds the source: q(t) as a sum of ten cosines on the sampling grid, and Q(f) as one complex
 * line per coefficient. It also loads the five pattern tables and backs the coefficient dialog.
 * The dialog keeps a backup of the record from oeffnen and a working copy in the displayed phase
 * sense. zufall, loeschen and reset change only the copy, while ok and abbruch write it back with
 * the phase negated and the change flag set.
 */
#include "core/quelle.h"

#include <cmath>

#include "core/abtastraster.h"
#include "core/schwingungen.h"
#include "core/zahlen.h"

namespace signalwerk {

namespace {

struct Mustertabelle {
    std::array<float, KOEFFIZIENTEN> amplitude;
    std::array<float, KOEFFIZIENTEN> frequenz;
    std::array<float, KOEFFIZIENTEN> phase;
};

// Pattern signals 1 to 5, phases in the stored sense.
const std::array<Mustertabelle, 5> MUSTER = {{
    {{0.2F, 0.5F, 0.31F, 0.14F, 0.02F, 0, 0, 0, 0, 0},
     {0.5F, 1, 3, 5, 8, 0, 0, 0, 0, 0},
     {10, 180, 60, -20, 80, 0, 0, 0, 0, 0}},
    {{0.04F, 0.13F, 0.2F, 0.2F, 0.15F, 0.11F, 0.08F, 0.05F, 0.03F, 0.01F},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     {}},
    {{0.811F, 0.0901F, 0.0329F, 0.0166F, 0.01F, 0.007F, 0.005F, 0.004F, 0.003F, 0.002F},
     {0.5F, 1.5F, 2.5F, 3.5F, 4.5F, 5.5F, 6.5F, 7.5F, 8.5F, 9.5F},
     {}},
    {{0.6F, 0.3F, 0.2F, 0.15F, 0.1F, 0.1F, 0.09F, 0.08F, 0.06F, 0.05F},
     {0.5F, 1, 1.5F, 2, 2.5F, 3, 3.5F, 4, 4.5F, 5},
     {90, -90, 90, -90, 90, -90, 90, -90, 90, -90}},
    {{1, 0.04F, 0.02F, 0.008F, 0.006F, 0.004F, 0.002F, 0, 0, 0},
     {0.5F, 2.5F, 3.5F, 5.5F, 6.5F, 8.5F, 9.5F, 0, 0, 0},
     {90, -90, 90, -90, 90, -90, 90, 0, 0, 0}},
}};

// The shown phase is the stored one negated, as 0 - x: a phase of 0 stays 0
// both ways and never becomes -0, which a file would keep as "-0".
Koeffizientenwerte alsAnzeige(const Koeffizientensatz& k) {
    Koeffizientenwerte w;
    w.amplitude = k.amplitude;
    w.frequenz = k.frequenz;
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        w.phase[n] = 0.0F - k.phase[n];
    }
    return w;
}

} // namespace

void berechneQuellensignal(const Koeffizientensatz& koeffizienten, Abtastsignal& q) {
    // All ten coefficients become tones, so an amplitude of 0 adds nothing; the sum is taken in
    // double and rounded to float once per sample.
    std::array<Schwingung, KOEFFIZIENTEN> toene;
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        const float w = f32(koeffizienten.frequenz[n] * KREISFREQUENZ_KHZ);
        const float p = f32(koeffizienten.phase[n] * PI * EIN_HUNDERTACHTZIGSTEL);
        toene[n] = {koeffizienten.amplitude[n], w, p};
    }
    setzeAbtastzeiten(q.t);
    std::array<double, ZEITPUNKTE> summe;
    summiereSchwingungen(toene, abtastraster(), summe.data());
    f32Feld(summe.data(), q.wert.data(), ZEITPUNKTE);
}

void addiereQuellenlinien(const Koeffizientensatz& koeffizienten, Linienspektrum& X) {
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        // Coefficients that fall on the same line add up, and one that has no line is skipped.
        const auto k = linie(2.0 * koeffizienten.frequenz[n]);
        if (!k) {
            continue;
        }
        const double p = koeffizienten.phase[n] * PI / 180.0;
        X.re[*k] = f32(X.re[*k] + koeffizienten.amplitude[n] * std::cos(p) * 0.5);
        X.im[*k] = f32(X.im[*k] + koeffizienten.amplitude[n] * std::sin(p) * 0.5);
    }
}

void berechneQuellenspektrum(const Koeffizientensatz& koeffizienten, Linienspektrum& Q) {
    leeresSpektrum(Q);
    addiereQuellenlinien(koeffizienten, Q);
}

Koeffizientensatz mustersignal(int muster) {
    Koeffizientensatz k;
    // Numbers outside the pattern range give the default record.
    if (muster < MUSTERSIGNAL_1 || muster > TRAPEZSIGNAL) {
        return k;
    }
    const Mustertabelle& m = MUSTER[muster - MUSTERSIGNAL_1];
    k.amplitude = m.amplitude;
    k.frequenz = m.frequenz;
    k.phase = m.phase;
    return k;
}

void waehleMustersignal(Parametersatz& satz, int muster) {
    satz.quellenart = muster;
    satz.koeffizienten = mustersignal(muster);
    satz.koeffizienten.geaendert = 1;
}

std::int32_t Zufallsgenerator::naechste() {
    // A linear congruential generator in the manner of the C runtime's rand.
    zustand_ = zustand_ * 214013U + 2531011U;
    return static_cast<std::int32_t>((zustand_ >> 16) & 0x7FFFU);
}

Zufallsgenerator& zufallsgenerator() {
    static Zufallsgenerator generator;
    return generator;
}

void Koeffizienteneingabe::oeffnen(const Koeffizientensatz& koeffizienten) {
    sicherung_ = koeffizienten;
    arbeitskopie_ = alsAnzeige(koeffizienten);
}

void Koeffizienteneingabe::zufall(Zufallsgenerator& generator) {
    // Amplitudes 0 to 5, frequencies 0 to 10 and phases 180 - (0..360), that is -180 to 180, all
    // whole numbers and drawn in that order from one sequence.
    for (float& a : arbeitskopie_.amplitude) {
        a = static_cast<float>(generator.naechste() % 6);
    }
    for (float& f : arbeitskopie_.frequenz) {
        f = static_cast<float>(generator.naechste() % 11);
    }
    for (float& p : arbeitskopie_.phase) {
        p = static_cast<float>(180 - generator.naechste() % 361);
    }
}

// Clears only the working copy; the record changes only at ok.
void Koeffizienteneingabe::loeschen() { arbeitskopie_ = Koeffizientenwerte{}; }

void Koeffizienteneingabe::reset() { arbeitskopie_ = alsAnzeige(sicherung_); }

void Koeffizienteneingabe::ok(Koeffizientensatz& koeffizienten) const {
    koeffizienten.amplitude = arbeitskopie_.amplitude;
    koeffizienten.frequenz = arbeitskopie_.frequenz;
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        koeffizienten.phase[n] = 0.0F - arbeitskopie_.phase[n];
    }
    koeffizienten.geaendert = 1;
}

void Koeffizienteneingabe::abbruch(Koeffizientensatz& koeffizienten) {
    // reset must come first, so that ok stores the backup rather than the edited copy.
    reset();
    ok(koeffizienten);
}

} // namespace signalwerk
