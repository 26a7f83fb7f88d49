#include "core/demodulator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "core/fft.h"
#include "core/synthese.h"
#include "core/winkelfunktionen.h"
#include "core/zahlen.h"

namespace signalwerk {

namespace {

constexpr int HOECHSTENS_SEITENLINIEN = 50;
constexpr float ZWEI_PI_FLOAT = 6.2831855F;

// Aligned, so that the transforms take FFTW's vector code.
struct alignas(FFT_AUSRICHTUNG) Huellkurve : std::array<Komplex, FFT_PUNKTE> {};

Komplex linienwert(const Linienspektrum& X, int k) { return {X.re[k], X.im[k]}; }

bool istNull(const Linienspektrum& X, int k) { return X.re[k] == 0.0F && X.im[k] == 0.0F; }

void setze(Linienspektrum& X, int k, Komplex z) {
    X.re[k] = f32(z.real());
    X.im[k] = f32(z.imag());
}

// Line index of x when 0 <= x <= 240, truncated; nothing otherwise.
std::optional<int> imSpektrum(double x) {
    if (!(x >= 0.0 && x <= SPEKTRALLINIEN - 1)) {
        return std::nullopt;
    }
    return static_cast<int>(x);
}

double divisor(const Demodulatorsatz& d) {
    if (d.demodulationsart == AM_DEMODULATION || d.konstante == 0.0F) {
        return 1.0;
    }
    return d.konstante;
}

// Lines below 2 f_u or above 2 f_o are removed.
void ausgangsband(const Demodulatorsatz& d, Linienspektrum& V) {
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        if (k < 2.0 * d.untereBandgrenze || k > 2.0 * d.obereBandgrenze) {
            V.re[k] = 0;
            V.im[k] = 0;
        }
    }
}

// --- Mixing with a local carrier -------------------------------------------

void mische(const Linienspektrum& R, const Demodulatorsatz& d, Linienspektrum& V) {
    const double fL = static_cast<double>(d.traegerfrequenz) + d.frequenzabweichung;
    const double zweiFL = 2.0 * fL;
    const double grad = d.demodulationsart == AM_DEMODULATION
                            ? static_cast<double>(d.traegerphase) - d.phasenabweichung
                            : static_cast<double>(d.traegerphase) - 90.0 - d.phasenabweichung;
    const double a = grad * GRAD;
    const Komplex drehung = std::polar(1.0, a);
    std::array<Komplex, SPEKTRALLINIEN> C1;
    std::array<Komplex, SPEKTRALLINIEN> C2;
    for (int m = 0; m < SPEKTRALLINIEN; ++m) {
        const bool null = istNull(R, m);
        C1[m] = null ? Komplex(0, 0) : linienwert(R, m) * drehung;
        C2[m] = null ? Komplex(0, 0) : linienwert(R, m) * std::conj(drehung);
    }
    const double Kd = divisor(d);
    const double g = d.verstaerkungsfaktor;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        V.f[k] = R.f[k];
        Komplex Z(0, 0);
        if (const auto oben = imSpektrum(k + zweiFL)) {
            Z += C1[*oben];
        }
        if (const auto unten = imSpektrum(zweiFL - k)) {
            Z += std::conj(C1[*unten]);
        }
        if (d.demodulationsart == FM_DEMODULATION) {
            const double f = V.f[k];
            Z = Komplex(-f * Z.imag(), f * Z.real());
        }
        setze(V, k, Z / Kd * g);
    }
    // the sum products above 2 f_L
    const double erste = std::clamp(std::trunc(zweiFL + 1.0), 0.0, static_cast<double>(SPEKTRALLINIEN));
    for (int k = std::isnan(erste) ? SPEKTRALLINIEN : static_cast<int>(erste); k < SPEKTRALLINIEN; ++k) {
        const auto quelle = imSpektrum(std::trunc(k - zweiFL));
        setze(V, k, quelle ? g * C2[*quelle] : Komplex(0, 0));
    }
}

// --- The envelope on the 512-point grid ------------------------------------

struct Seitenlinie {
    int versatz; // j: offset j/2 kHz, negative below the carrier
    double amplitude;
    double phase;
};

// At most 50 non-zero lines on each side of the carrier, nearest first.
std::vector<Seitenlinie> seitenlinien(const Linienspektrum& R, double fT) {
    std::vector<Seitenlinie> linien;
    const double nMax = std::trunc(std::min(2.0 * fT, SPEKTRALLINIEN - 1 - 2.0 * fT));
    if (!(nMax > 1.0)) {
        return linien;
    }
    linien.reserve(2 * HOECHSTENS_SEITENLINIEN); // one allocation, not one per doubling
    int oben = 0;
    int unten = 0;
    auto liste = [&](std::optional<int> k, int versatz, int& anzahl) {
        if (anzahl < HOECHSTENS_SEITENLINIEN && k && !istNull(R, *k)) {
            const Komplex c = linienwert(R, *k);
            linien.push_back({versatz, 2.0 * std::abs(c), std::atan2(c.imag(), c.real())});
            ++anzahl;
        }
    };
    for (int j = 1; j < nMax; ++j) {
        liste(imSpektrum(std::trunc(j + 2.0 * fT)), j, oben);
        liste(imSpektrum(std::trunc(2.0 * fT - j)), -j, unten);
    }
    return linien;
}

Komplex traegerzeiger(const Linienspektrum& R, double fT) {
    const auto kT = imSpektrum(std::trunc(2.0 * fT));
    return kT ? 2.0 * linienwert(R, *kT) : Komplex(0, 0);
}

// Phase per sample step of an offset of j/2 kHz, as the demodulator forms it.
double winkelschritt(int versatz) { return versatz * 0.5 * KREISFREQUENZ_KHZ * static_cast<double>(FFT_SCHRITT); }

// The offsets j/2 kHz sit on the bins of the 512-point grid: line j turns by
// 2 pi j n / 512, plus n * e_j from the constants (at most 2e-5 rad). To first
// order u_n = F(a)_n + j n F(a e)_n, two inverse transforms.
bool huellkurveSchnell(const std::vector<Seitenlinie>& linien, Komplex U0, Huellkurve& u) {
    Huellkurve korrektur{};
    u.fill(Komplex(0, 0));
    u[0] = U0;
    for (const Seitenlinie& l : linien) {
        if (!std::isfinite(l.amplitude) || !std::isfinite(l.phase)) {
            return false;
        }
        const int bin = l.versatz > 0 ? l.versatz : FFT_PUNKTE + l.versatz;
        const Komplex a = std::polar(l.amplitude, l.phase);
        const double e = winkelschritt(l.versatz) - 2.0 * std::numbers::pi * l.versatz / FFT_PUNKTE;
        u[bin] += a;
        korrektur[bin] += a * e;
    }
    static const Transformation& t = transformation(FFT_PUNKTE);
    t.rueckwaerts(u.data(), u.data());
    t.rueckwaerts(korrektur.data(), korrektur.data());
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        u[n] += Komplex(0, n) * korrektur[n];
    }
    return true;
}

void huellkurveLinienweise(const std::vector<Seitenlinie>& linien, Komplex U0, Huellkurve& u) {
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        Komplex summe = U0;
        for (const Seitenlinie& l : linien) {
            summe += l.amplitude * std::polar(1.0, winkelschritt(l.versatz) * n + l.phase);
        }
        u[n] = summe;
    }
}

Huellkurve huellkurve(const Linienspektrum& R, const Demodulatorsatz& d) {
    const auto linien = seitenlinien(R, d.traegerfrequenz);
    const Komplex U0 = traegerzeiger(R, d.traegerfrequenz);
    Huellkurve u;
    if (!std::isfinite(U0.real()) || !std::isfinite(U0.imag()) || !huellkurveSchnell(linien, U0, u)) {
        huellkurveLinienweise(linien, U0, u);
    }
    return u;
}

// Samples of the ideal envelope demodulators: magnitude for AM, the phase
// without the carrier phase (scaled by 1/K_d) for FM and PM.
std::array<double, FFT_PUNKTE> idealeHuellkurvenwerte(const Linienspektrum& R, const Demodulatorsatz& d) {
    const Huellkurve u = huellkurve(R, d);
    std::array<double, FFT_PUNKTE> y;
    if (d.demodulationsart == AM_DEMODULATION) {
        for (int n = 0; n < FFT_PUNKTE; ++n) {
            y[n] = std::abs(u[n]);
        }
        return y;
    }
    const Komplex ohneTraegerphase = std::polar(1.0, d.traegerphase * GRAD);
    std::array<double, FFT_PUNKTE> re;
    std::array<double, FFT_PUNKTE> im;
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        const Komplex gedreht = u[n] * ohneTraegerphase;
        re[n] = gedreht.real();
        im[n] = gedreht.imag();
    }
    winkelFeld(im.data(), re.data(), y.data(), FFT_PUNKTE);
    // Where the envelope passes through 0 its phase is undefined: the last
    // one holds.
    const double Kd = divisor(d);
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        y[n] = u[n] == Komplex(0, 0) ? (n == 0 ? 0.0 : y[n - 1]) : y[n] / Kd;
    }
    return y;
}

// Diode with RC discharge: the output follows r(t) while r rises above it and
// otherwise decays from the last charging sample with the time constant tau.
std::array<double, FFT_PUNKTE> realeHuellkurvenwerte(const Linienspektrum& R, const Demodulatorsatz& d) {
    std::array<double, FFT_PUNKTE> x;
    summiereLinien(R, {FFT_PUNKTE, {FFT_PUNKTE, static_cast<double>(FFT_SCHRITT)}}, x.data());
    std::array<double, FFT_PUNKTE> y;
    y[0] = x[0];
    int letzteLadung = 0;
    // A time constant below 0 (only a file can bring one) or -0 is taken as
    // 0, the capacitor that empties at once; -0 would otherwise flip the
    // decay into growth.
    const double tau = std::max(0.0, static_cast<double>(d.zeitkonstante));
    for (int n = 1; n < FFT_PUNKTE; ++n) {
        if (x[n] >= y[n - 1]) {
            y[n] = x[n];
            letzteLadung = n;
        } else {
            y[n] = y[letzteLadung] * std::exp(-(n - letzteLadung) / (256.0 * tau));
        }
    }
    return y;
}

void zurueckZuLinien(const std::array<double, FFT_PUNKTE>& y, const Demodulatorsatz& d, Linienspektrum& V) {
    Huellkurve X;
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        X[n] = Komplex(y[n], 0);
    }
    fft(X.data());
    const double g = d.verstaerkungsfaktor;
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        V.f[k] = linienfrequenz(k);
        const bool winzig = std::fabs(X[k].real()) < 1e-5 && std::fabs(X[k].imag()) < 1e-5;
        setze(V, k, winzig ? Komplex(0, 0) : g * X[k] / static_cast<double>(FFT_PUNKTE));
    }
    ausgangsband(d, V);
    if (d.demodulationsart == FM_DEMODULATION) {
        // differentiate the demodulated phase: times j 2 pi f_k
        for (int k = 0; k < SPEKTRALLINIEN; ++k) {
            const double w = static_cast<double>(ZWEI_PI_FLOAT) * V.f[k];
            const Komplex z = linienwert(V, k);
            setze(V, k, Komplex(-w * z.imag(), w * z.real()));
        }
    }
}

} // namespace

void huellkurveDirekt(const Linienspektrum& R, const Demodulatorsatz& d, double* re, double* im) {
    Huellkurve u;
    huellkurveLinienweise(seitenlinien(R, d.traegerfrequenz), traegerzeiger(R, d.traegerfrequenz), u);
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        re[n] = u[n].real();
        im[n] = u[n].imag();
    }
}

void berechneDemodulator(const Linienspektrum& R, const Demodulatorsatz& d, Linienspektrum& V, Abtastsignal& v) {
    const int art = d.demodulationsart;
    if (art == KEINE_DEMODULATION) {
        V = R;
    } else if (art < AM_DEMODULATION || art > PM_DEMODULATION || (d.synchron != 0 && d.synchron != 1)) {
        return; // no demodulator of this kind: V and v stay as they are
    } else if (d.synchron == 1) {
        mische(R, d, V);
        ausgangsband(d, V);
    } else if (art == AM_DEMODULATION && d.realerHuellkurvendemodulator == 1) {
        zurueckZuLinien(realeHuellkurvenwerte(R, d), d, V);
    } else {
        zurueckZuLinien(idealeHuellkurvenwerte(R, d), d, V);
    }
    synthetisiere(V, v);
}

} // namespace signalwerk
