#include "plots/Bessel.h"

#include <algorithm>
#include <cmath>

#include "plots/Achse1.h"

namespace signalwerk {

// --- The functions -------------------------------------------------------------

float berechneBesselJ0(float x) {
    const float a = std::fabs(x);
    if (a < 8.0F) {
        const double y = double(x) * double(x);
        const double p = 57568490574.0 +
                         y * (-13362590354.0 + y * (651619640.7 + y * (-11214424.18 + y * (77392.33017 - y * 184.9052456))));
        const double q =
            57568490411.0 + y * (1029532985.0 + y * (9494680.718 + y * (59272.64853 + y * (267.8532712 + y))));
        return static_cast<float>(p / q);
    }
    const float z = 8.0F / a;
    const double y = double(z) * double(z);
    const double phase = a - 0.785398164;
    const double p =
        1.0 + y * (-0.001098628627 + y * (2.734510407e-5 + y * (-2.073370639e-6 + y * 2.093887211e-7)));
    const double q =
        -0.01562499995 + y * (1.430488765e-4 + y * (6.911147651e-6 + y * (7.621095161e-7 - y * 9.34935152e-8)));
    return static_cast<float>(std::sqrt(0.636619772 / a) * (std::cos(phase) * p - z * std::sin(phase) * q));
}

float berechneBesselJ1(float x) {
    const float a = std::fabs(x);
    if (a < 8.0F) {
        const double y = double(x) * double(x);
        const double p =
            x * (72362614232.0 +
                 y * (-7895059235.0 + y * (242396853.1 + y * (-2972611.439 + y * (15704.4826 - y * 30.16036606)))));
        const double q =
            144725228442.0 + y * (2300535178.0 + y * (18583304.74 + y * (99447.43394 + y * (376.9991397 + y))));
        return static_cast<float>(p / q);
    }
    const float z = 8.0F / a;
    const double y = double(z) * double(z);
    const double phase = a - 2.356194491;
    const double p = 1.0 + y * (0.00183105 + y * (-3.516396496e-5 + y * (2.457520174e-6 - y * 2.40337019e-10)));
    const double q =
        0.04687499995 + y * (-2.002690873e-4 + y * (8.449199096e-6 + y * (-8.822897e-7 + y * 1.05787412e-7)));
    const double j1 = std::sqrt(0.636619772 / a) * (std::cos(phase) * p - z * std::sin(phase) * q);
    return static_cast<float>(x < 0 ? -j1 : j1);
}

namespace {

// Jn(a) for a > n by the upward recurrence J(k+1) = k t J(k) - J(k-1),
// t = 2 / a, from J0(a) and J1(a); stable while the order stays below the
// argument.
double jnAufwaerts(int n, float a, double j0, double j1) {
    const double t = 2.0 / a;
    double vorige = j0;
    double jetzt = j1;
    for (int k = 1; k < n; ++k) {
        const double naechste = k * t * jetzt - vorige;
        vorige = jetzt;
        jetzt = naechste;
    }
    return jetzt;
}

// Jn(a) for 0 < a <= n by Miller's algorithm: downward from an order well
// above n with arbitrary start values, normalised at the end by
// 1 = J0 + 2 (J2 + J4 + ...).
double jnAbwaerts(int n, float a) {
    constexpr double startgenauigkeit = 40.0;
    constexpr double gross = 1.0e10;
    constexpr double klein = 1.0e-10;
    const double t = 2.0 / a;
    const int m = 2 * ((n + static_cast<int>(std::sqrt(startgenauigkeit * n))) / 2);
    double oben = 0.0; // b(j+1)
    double b = 1.0;    // b(j)
    double summe = 0.0;
    double ergebnis = 0.0;
    bool gerade = false;
    for (int j = m; j > 0; --j) {
        const double unten = j * t * b - oben; // b(j-1)
        oben = b;
        b = unten;
        if (std::fabs(b) > gross) {
            b *= klein;
            oben *= klein;
            ergebnis *= klein;
            summe *= klein;
        }
        if (gerade) {
            summe += b;
        }
        gerade = !gerade;
        if (j == n) {
            ergebnis = oben;
        }
    }
    return ergebnis / (2.0 * summe - b);
}

} // namespace

float berechneBesselJn(int n, float x) {
    if (n < 2) {
        // The window asks for orders 2 to 4 only; the low orders have their
        // own routines, negative ones are not served.
        return n == 0 ? berechneBesselJ0(x) : n == 1 ? berechneBesselJ1(x) : 0.0F;
    }
    const float a = std::fabs(x);
    if (a == 0.0F) {
        return 0.0F;
    }
    const double j = a > float(n) ? jnAufwaerts(n, a, berechneBesselJ0(a), berechneBesselJ1(a)) : jnAbwaerts(n, a);
    return static_cast<float>(x < 0 && (n & 1) != 0 ? -j : j);
}

void berechneBesseltabelle(Besseltabelle& tabelle) {
    float eta = 0.0F;
    for (int i = 0; i < BESSELPUNKTE; ++i) {
        const float j0 = berechneBesselJ0(eta);
        const float j1 = berechneBesselJ1(eta);
        tabelle.eta[i] = eta;
        tabelle.J[0][i] = j0;
        tabelle.J[1][i] = j1;
        // J2 to J4 as berechneBesselJn gives them, with J0 and J1 of this
        // argument computed once instead of once per order.
        for (int n = 2; n < BESSELFUNKTIONEN; ++n) {
            tabelle.J[n][i] = eta == 0.0F      ? 0.0F
                              : eta > float(n) ? static_cast<float>(jnAufwaerts(n, eta, j0, j1))
                                               : static_cast<float>(jnAbwaerts(n, eta));
        }
        // The argument is kept in single precision and grows step by step.
        eta = static_cast<float>(eta + BESSELSCHRITT);
    }
}

QColor besselfarbe(int k) {
    return Besselfarben[std::clamp(k, 0, BESSELFUNKTIONEN - 1)];
}

Ausgabeoptionen besselfensterOptionen() {
    Ausgabeoptionen o;
    o.cursorSetzen = 1;
    o.signalwahl = 0;
    o.abszisseMax = 10.0F;
    o.abszisseMin = 0.0F;
    o.ordinateMax = 1.0F;
    o.ordinateMin = -1.0F;
    return o;
}

int zeichneBesselkurve(Zeichenflaeche& f, const Ausgabeoptionen& o, std::span<const float, BESSELPUNKTE> eta,
                       std::span<const float, BESSELPUNKTE> J, QColor farbe) {
    return zeichneKurvenzug(f, kurvenzug(o, BESSELRASTER, eta, J), farbe);
}

// --- Besselanzeige ---------------------------------------------------------------

// The table depends on no parameter and the record of this window never
// changes, so the 5 x 4101 function values are worked out once, with the
// window, and every paint only draws them.
Besselanzeige::Besselanzeige(Rahmenzugriff& rahmen, QWidget* eltern)
    : Plotanzeige(rahmen, eltern), optionen_(besselfensterOptionen()) {
    berechneBesseltabelle(tabelle_);
}

void Besselanzeige::zeichnePlot(Zeichenflaeche& f) {
    abbildungZeit(f, f.clientgroesse(), ZEIT_AUSDEHNUNG_X, ZEIT_AUSDEHNUNG_Y);
    const Achsenlayout achsen = achsenlayoutZeit(optionen_, EINHEIT_ETA);
    zeichneAchsen(f, achsen, Achsenteil::Striche);
    for (int k = 0; k < BESSELFUNKTIONEN; ++k) {
        zeichneBesselkurve(f, optionen_, tabelle_.eta, tabelle_.J[k], besselfarbe(k));
    }
    zeichneAchsen(f, achsen, Achsenteil::Beschriftungen);
}

int Besselanzeige::bewegeCursor(Cursorereignis ereignis, int taste) {
    return aktualisiereBesselCursor(cursoranfrage(ereignis, taste), tabelle_.eta.data(),
                                    {tabelle_.J[0].data(), tabelle_.J[1].data(), tabelle_.J[2].data(),
                                     tabelle_.J[3].data(), tabelle_.J[4].data()});
}

// --- The window -------------------------------------------------------------------

CBessel::CBessel(Fenstertabelle& t, Rahmenzugriff& r)
    : CKindfenster(t, Fensterart::Bessel, QStringLiteral("Besselfunktionen"), new Besselanzeige(r)) {}

Besselanzeige* CBessel::anzeige() const { return qobject_cast<Besselanzeige*>(widget()); }

} // namespace signalwerk
