/*
 * Builds the text of characteristic values for the chosen signal from the two parameter sets' line
 * spectra. kennwerte picks the case: for the transmit and receive spectra it gives each shown
 * set's power factor, and for the sink spectrum the distortion factors of orders 2 to 7 and their
 * total. For the source and difference signals it gives a note that neither applies. The text is
 * appended block by block from translatable templates.
 */
#include "core/kennwerte.h"

#include <cmath>

#include "core/zahlen.h"
#include "core/zahlentext.h"

namespace signalwerk {

namespace {

// The context of every text here; lupdate needs it spelt out in each marker.
constexpr const char* KONTEXT = "Kennwerte";

// Shown for the source signal and the difference signal alike.
constexpr Quelltext NICHT_SINNVOLL{
    KONTEXT, QT_TRANSLATE_NOOP("Kennwerte", "Die Berechnung des Leistungs- oder \n Klirrfaktors ist hier nicht sinnvoll \n")};
constexpr Quelltext NUR_EINE_SCHWINGUNG{
    KONTEXT, QT_TRANSLATE_NOOP("Kennwerte", "Die Berechnung des Klirrfaktors\nist nur sinnvoll wenn das Eingangssignal\n"
                                            "aus nur einer harmonischen Schwingung besteht!\n")};
constexpr Quelltext QUELLENSIGNAL_TITEL{KONTEXT, QT_TRANSLATE_NOOP("Kennwerte", "Quellensignal")};
constexpr Quelltext SENDESIGNAL_TITEL{KONTEXT, QT_TRANSLATE_NOOP("Kennwerte", "Sendesignal")};
constexpr Quelltext EMPFANGSSIGNAL_TITEL{KONTEXT, QT_TRANSLATE_NOOP("Kennwerte", "Empfangssignal")};
constexpr Quelltext SINKENSIGNAL_TITEL{KONTEXT, QT_TRANSLATE_NOOP("Kennwerte", "Sinkensignal")};
constexpr Quelltext DIFFERENZSIGNAL_TITEL{KONTEXT, QT_TRANSLATE_NOOP("Kennwerte", "Differenzsignal")};
constexpr Quelltext KLIRRFAKTOREN_TITEL{KONTEXT, QT_TRANSLATE_NOOP("Kennwerte", "Klirrfaktoren")};
// %1 set, %2 the spectrum's letter, %3 the factor.
constexpr Quelltext LEISTUNGSBLOCK{
    KONTEXT, QT_TRANSLATE_NOOP("Kennwerte", "Parametersatz %1:\nLeistungsfaktor für %2(f):\t%3 \n")};
constexpr Quelltext KLIRRKOPF{KONTEXT, QT_TRANSLATE_NOOP("Kennwerte", "Parametersatz %1:\n\n")};
// %1 the order, %2 the factor.
constexpr Quelltext KLIRRZEILE{KONTEXT, QT_TRANSLATE_NOOP("Kennwerte", "%1. Ordnung: \t%2 \n")};
constexpr Quelltext GESAMTKLIRRZEILE{KONTEXT,
                                     QT_TRANSLATE_NOOP("Kennwerte", "Gesamtklirrfaktor für V(f):\t%1 \n")};
// Between the blocks of the two sets.
constexpr Quelltext ZWISCHEN_SAETZEN{nullptr, "\n"};

// Squared magnitude of line k: the line power that every factor here is built on.
double leistung(const Linienspektrum& X, int k) {
    const double re = X.re[k];
    const double im = X.im[k];
    return re * re + im * im;
}

// A missing line counts as magnitude 0, so a missing fundamental falls into the callers' M1 == 0
// case before its index is dereferenced.
double betrag(const Linienspektrum& X, std::optional<int> k) { return k ? std::sqrt(leistung(X, *k)) : 0.0; }

// The fundamental's line 2 * trunc(f_1), twice the truncated frequency.
std::optional<int> grundlinie(double grundfrequenz) { return index(2.0 * std::trunc(grundfrequenz), SPEKTRALLINIEN); }

// Only sets whose aktiv equals 1 add a block.
bool gezeigt(const Parametersatz& p) { return p.aktiv == 1; }

Kennwerte leistungsfaktoren(const Parametersaetze& saetze, bool empfang) {
    Kennwerte k{true, empfang ? EMPFANGSSIGNAL_TITEL : SENDESIGNAL_TITEL, {}};
    const std::string name = empfang ? "R" : "S";
    for (int n = 0; n < 2; ++n) {
        const Parametersatz& p = saetze[n];
        if (!gezeigt(p)) {
            continue;
        }
        const Linienspektrum& X = empfang ? p.signale.R : p.signale.S;
        // The separator goes in only once a block exists, so it stands between set 1's and set 2's
        // blocks and never first.
        if (!k.text.leer()) {
            k.text.anhaengen(ZWISCHEN_SAETZEN);
        }
        k.text.anhaengen(LEISTUNGSBLOCK,
                         {std::to_string(n + 1), name, festkomma(leistungsfaktor(X, p.modulator.traegerfrequenz), 0, 3)});
    }
    return k;
}

struct Grundton {
    int anzahl = 0;      // coefficients with non-zero amplitude
    double frequenz = 0; // frequency of the last of them
};

// Counts the non-zero amplitudes and keeps the frequency of the last one; with none, anzahl is 0
// and the frequency stays NaN.
Grundton grundton(const Koeffizientensatz& k) {
    Grundton g;
    g.frequenz = std::nan("");
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        if (k.amplitude[n] != 0.0F) {
            ++g.anzahl;
            g.frequenz = k.frequenz[n];
        }
    }
    return g;
}

void klirrblock(Bildschirmtext& text, int satz, const Linienspektrum& V, double f1) {
    const auto h = klirrfaktoren(V, f1);
    text.anhaengen(KLIRRKOPF, {std::to_string(satz)});
    for (int j = 0; j < 6; ++j) {
        text.anhaengen(KLIRRZEILE, {std::to_string(j + 2), festkomma(h[j], 0, 3)});
    }
    text.anhaengen(GESAMTKLIRRZEILE, {festkomma(gesamtklirrfaktor(V, f1), 0, 3)});
}

Kennwerte klirrfaktorText(const Parametersaetze& saetze) {
    const Grundton g1 = grundton(saetze[0].koeffizienten);
    const Grundton g2 = grundton(saetze[1].koeffizienten);
    // Both sets are checked, shown or not: more than one tone in either replaces the whole text
    // with the note.
    if (g1.anzahl > 1 || g2.anzahl > 1) {
        return {true, SINKENSIGNAL_TITEL, NUR_EINE_SCHWINGUNG};
    }
    Kennwerte k{true, KLIRRFAKTOREN_TITEL, {}};
    const Grundton toene[2] = {g1, g2};
    for (int n = 0; n < 2; ++n) {
        if (!gezeigt(saetze[n])) {
            continue;
        }
        if (!k.text.leer()) {
            k.text.anhaengen(ZWISCHEN_SAETZEN);
        }
        klirrblock(k.text, n + 1, saetze[n].signale.V, toene[n].frequenz);
    }
    return k;
}

} // namespace

double leistungsfaktor(const Linienspektrum& X, double traegerfrequenz) {
    double P = 0.0;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        P += leistung(X, k);
    }
    if (P == 0.0) {
        return 0.0;
    }
    const auto kT = index(2.0 * std::trunc(traegerfrequenz), SPEKTRALLINIEN);
    return (P - (kT ? leistung(X, *kT) : 0.0)) / P;
}

std::array<double, 6> klirrfaktoren(const Linienspektrum& V, double grundfrequenz) {
    std::array<double, 6> h{};
    const auto n1 = grundlinie(grundfrequenz);
    const double M1 = betrag(V, n1);
    if (M1 == 0.0) {
        return h;
    }
    for (int j = 2; j <= 7; ++j) {
        h[j - 2] = betrag(V, index(static_cast<double>(j) * *n1, SPEKTRALLINIEN)) / M1;
    }
    return h;
}

double gesamtklirrfaktor(const Linienspektrum& V, double grundfrequenz) {
    const double M1 = betrag(V, grundlinie(grundfrequenz));
    if (M1 == 0.0) {
        return 0.0;
    }
    const double erste = std::trunc(2.0 * grundfrequenz) + 1.0;
    double E = 0.0;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        if (k >= erste) {
            E += leistung(V, k);
        }
    }
    return std::sqrt(E) / M1;
}

// Any other selection yields a default-constructed Kennwerte.
Kennwerte kennwerte(int signalwahl, const Parametersaetze& saetze) {
    switch (signalwahl) {
    case QUELLENSIGNAL: return {true, QUELLENSIGNAL_TITEL, NICHT_SINNVOLL};
    case SENDESIGNAL: return leistungsfaktoren(saetze, false);
    case EMPFANGSSIGNAL: return leistungsfaktoren(saetze, true);
    case SINKENSIGNAL: return klirrfaktorText(saetze);
    case DIFFERENZSIGNAL: return {true, DIFFERENZSIGNAL_TITEL, NICHT_SINNVOLL};
    default: return {};
    }
}

} // namespace signalwerk
