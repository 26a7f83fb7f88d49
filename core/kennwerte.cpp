#include "core/kennwerte.h"

#include <cmath>

#include "core/zahlen.h"
#include "core/zahlentext.h"

namespace signalwerk {

namespace {

const char* const NICHT_SINNVOLL = "Die Berechnung des Leistungs- oder \n Klirrfaktors ist hier nicht sinnvoll \n";
const char* const NUR_EINE_SCHWINGUNG = "Die Berechnung des Klirrfaktors\nist nur sinnvoll wenn das Eingangssignal\n"
                                        "aus nur einer harmonischen Schwingung besteht!\n";

double leistung(const Linienspektrum& X, int k) {
    const double re = X.re[k];
    const double im = X.im[k];
    return re * re + im * im;
}

double betrag(const Linienspektrum& X, std::optional<int> k) { return k ? std::sqrt(leistung(X, *k)) : 0.0; }

// The fundamental's line 2 * trunc(f_1), twice the truncated frequency.
std::optional<int> grundlinie(double grundfrequenz) { return index(2.0 * std::trunc(grundfrequenz), SPEKTRALLINIEN); }

bool gezeigt(const Parametersatz& p) { return p.aktiv == 1; }

std::string leistungsblock(int satz, char spektrum, double wert) {
    return "Parametersatz " + std::to_string(satz) + ":\nLeistungsfaktor f\xC3\xBCr " + spektrum + "(f):\t" +
           festkomma(wert, 0, 3) + " \n";
}

Kennwerte leistungsfaktoren(const Parametersaetze& saetze, bool empfang) {
    Kennwerte k{true, empfang ? "Empfangssignal" : "Sendesignal", ""};
    const char name = empfang ? 'R' : 'S';
    for (int n = 0; n < 2; ++n) {
        const Parametersatz& p = saetze[n];
        if (!gezeigt(p)) {
            continue;
        }
        const Linienspektrum& X = empfang ? p.signale.R : p.signale.S;
        if (!k.text.empty()) {
            k.text += "\n";
        }
        k.text += leistungsblock(n + 1, name, leistungsfaktor(X, p.modulator.traegerfrequenz));
    }
    return k;
}

struct Grundton {
    int anzahl = 0;      // coefficients with non-zero amplitude
    double frequenz = 0; // frequency of the last of them
};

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

std::string klirrblock(int satz, const Linienspektrum& V, double f1) {
    const auto h = klirrfaktoren(V, f1);
    std::string text = "Parametersatz " + std::to_string(satz) + ":\n\n";
    for (int j = 0; j < 6; ++j) {
        text += std::to_string(j + 2) + ". Ordnung: \t" + festkomma(h[j], 0, 3) + " \n";
    }
    return text + "Gesamtklirrfaktor f\xC3\xBCr V(f):\t" + festkomma(gesamtklirrfaktor(V, f1), 0, 3) + " \n";
}

Kennwerte klirrfaktorText(const Parametersaetze& saetze) {
    const Grundton g1 = grundton(saetze[0].koeffizienten);
    const Grundton g2 = grundton(saetze[1].koeffizienten);
    if (g1.anzahl > 1 || g2.anzahl > 1) {
        return {true, "Sinkensignal", NUR_EINE_SCHWINGUNG};
    }
    Kennwerte k{true, "Klirrfaktoren", ""};
    const Grundton toene[2] = {g1, g2};
    for (int n = 0; n < 2; ++n) {
        if (!gezeigt(saetze[n])) {
            continue;
        }
        if (!k.text.empty()) {
            k.text += "\n";
        }
        k.text += klirrblock(n + 1, saetze[n].signale.V, toene[n].frequenz);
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

Kennwerte kennwerte(int signalwahl, const Parametersaetze& saetze) {
    switch (signalwahl) {
    case QUELLENSIGNAL: return {true, "Quellensignal", NICHT_SINNVOLL};
    case SENDESIGNAL: return leistungsfaktoren(saetze, false);
    case EMPFANGSSIGNAL: return leistungsfaktoren(saetze, true);
    case SINKENSIGNAL: return klirrfaktorText(saetze);
    case DIFFERENZSIGNAL: return {true, "Differenzsignal", NICHT_SINNVOLL};
    default: return {};
    }
}

} // namespace signalwerk
