/*
 * Computes the modulator's transmit signal s(t) and transmit spectrum S(f) from the source
 * samples, its coefficients and the modulator set. berechneSendesignal builds s in the time domain
 * for no modulation, AM and the ideal angle modulators, and leaves s alone for the modulators
 * whose signal is synthesised from lines. berechneSendespektrum clears S, adds lines for each
 * modulation kind and then, for those modulators, synthesises s from S, so it must run after the
 * time-domain call. The ideal angle spectrum comes from an FFT of e^(jKu); the other spectra are
 * built line by line. A zero carrier amplitude empties both outputs.
 */
#include "core/modulator.h"

#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "core/abtastraster.h"
#include "core/fft.h"
#include "core/quelle.h"
#include "core/schwingungen.h"
#include "core/synthese.h"
#include "core/winkelfunktionen.h"
#include "core/zahlen.h"

namespace signalwerk {

namespace {

using Komplex = std::complex<double>;

// The carrier as the formulas use it.
struct Traeger {
    double frequenz;     // f_T, kHz
    double kreisfrequenz; // w_T = f_T * 6283.185308 as a float
    double phase;        // p_T in rad, as a float
    double linienindex;  // k_T = trunc(f_T + f_T), the float sum; may lie anywhere
    // An empty result means the index has no line of its own; addiere and loesche then leave the
    // spectrum untouched.
    std::optional<int> linie() const { return signalwerk::linie(linienindex); }
};

// The sum f_T + f_T is rounded to float before truncation: f_T = 10.3 gives 20.6 and line index
// 20.
Traeger traeger(const Modulatorsatz& m) {
    const float fT = m.traegerfrequenz;
    return {fT, f32(fT * KREISFREQUENZ_KHZ), f32(m.traegerphase * GRAD),
            std::trunc(f32(static_cast<double>(fT) + fT))};
}

// Degrees summed first, then turned into radians as the source does.
double bogenmass(double grad) { return grad * PI * EIN_HUNDERTACHTZIGSTEL; }

// Sums in double, then rounds the line back to float, so several contributions to one line are
// rounded after each addition.
void addiere(Linienspektrum& S, std::optional<int> k, Komplex z) {
    if (k) {
        S.re[*k] = f32(S.re[*k] + z.real());
        S.im[*k] = f32(S.im[*k] + z.imag());
    }
}

void loesche(Linienspektrum& S, std::optional<int> k) {
    if (k) {
        S.re[*k] = 0;
        S.im[*k] = 0;
    }
}

bool istWinkelmodulation(const Modulatorsatz& m) {
    return m.modulationsart == FREQUENZMODULATION || m.modulationsart == PHASENMODULATION;
}

// The modulating function u(t) of the angle modulators as a sum of tones:
// PM the source itself, FM its integral I(t) without direct component.
std::array<Schwingung, KOEFFIZIENTEN> modulierendeToene(const Koeffizientensatz& k, int art, int& anzahl) {
    // The filled tones sit at the front of the array and anzahl counts them. For PM every
    // coefficient is one tone. For FM, A cos(Wt + p) integrates to (A/W) cos(Wt + p - pi/2), so a
    // coefficient of frequency 0 is skipped rather than divided by 0.
    std::array<Schwingung, KOEFFIZIENTEN> toene{};
    anzahl = 0;
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        if (art == PHASENMODULATION) {
            const float w = f32(k.frequenz[n] * KREISFREQUENZ_KHZ);
            const float p = f32(k.phase[n] * PI * EIN_HUNDERTACHTZIGSTEL);
            toene[anzahl++] = {k.amplitude[n], w, p};
        } else if (k.frequenz[n] != 0.0F) {
            // W is the angular frequency scaled down by 1000 for the division, and the tone runs
            // at W * 1000 again.
            const float W = f32(k.frequenz[n] * (KREISFREQUENZ_KHZ / 1000));
            const float p = f32(k.phase[n] * PI / 180.0);
            // sin x = cos(x - pi/2)
            toene[anzahl++] = {k.amplitude[n] / W, W * 1000.0, p - std::numbers::pi / 2};
        }
    }
    return toene;
}

void kopiere(const Abtastsignal& q, Abtastsignal& s) { s = q; }

void leeresSignal(Abtastsignal& s) {
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        s.t[i] = abtastzeit(i);
        s.wert[i] = 0;
    }
}

// s(t) = cos(w_T t - p_T) * (q(t) + K): the carrier is summed once over the sampling grid and each
// product is rounded to float; the sample times come from q.
void amZeitsignal(const Abtastsignal& q, const Modulatorsatz& m, Abtastsignal& s) {
    const Traeger T = traeger(m);
    const Schwingung traegerschwingung{1.0, T.kreisfrequenz, -T.phase};
    std::array<double, ZEITPUNKTE> traegerwerte;
    summiereSchwingungen({&traegerschwingung, 1}, abtastraster(), traegerwerte.data());
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        s.t[i] = q.t[i];
        s.wert[i] = f32(traegerwerte[i] * (static_cast<double>(q.wert[i]) + m.konstante));
    }
}

void winkelZeitsignal(const Abtastsignal& q, const Koeffizientensatz& k, const Modulatorsatz& m, Abtastsignal& s) {
    const Traeger T = traeger(m);
    std::array<double, ZEITPUNKTE> u;
    // PM modulates with the source samples themselves, FM with the integral tones summed on the
    // same grid.
    if (m.modulationsart == PHASENMODULATION) {
        for (int i = 0; i < ZEITPUNKTE; ++i) {
            u[i] = q.wert[i];
        }
    } else {
        int anzahl = 0;
        const auto toene = modulierendeToene(k, FREQUENZMODULATION, anzahl);
        summiereSchwingungen({toene.data(), static_cast<std::size_t>(anzahl)}, abtastraster(), u.data());
    }
    const auto& zeiten = abtastzeiten();
    const double K = m.konstante;
    std::array<double, ZEITPUNKTE> winkel;
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        // The angle is w_T t + K u(t) - p_T for each sample; kosinusFeld then turns the array into
        // its cosine in place before the float conversion.
        winkel[i] = T.kreisfrequenz * static_cast<double>(zeiten[i]) + K * u[i] - T.phase;
    }
    kosinusFeld(winkel.data(), winkel.data(), ZEITPUNKTE);
    s.t = q.t;
    f32Feld(winkel.data(), s.wert.data(), ZEITPUNKTE);
}

// Sideband lines of AM and of the real angle modulators: coefficient n at
// d = 2 f_T -+ 2 f_n, factor 0.25 (0.5 when d is exactly 0).
struct Seitenband {
    float d;
    double faktor;
};

Seitenband unteresSeitenband(float fT, float fn) {
    // Example: f_T = 10 and f_n = 3 give d = 14 below and 26 above; f_n = f_T gives d = 0 and
    // factor 0.5.
    const float d = 2.0F * fT - 2.0F * fn;
    return {d, d == 0.0F ? 0.5 : 0.25};
}

Seitenband oberesSeitenband(float fT, float fn) {
    const float d = 2.0F * fn + 2.0F * fT;
    return {d, d == 0.0F ? 0.5 : 0.25};
}

void amSpektrum(const Koeffizientensatz& k, const Modulatorsatz& m, Linienspektrum& S) {
    const Traeger T = traeger(m);
    const bool esb = m.esb == 1;
    const double A_T = m.traegeramplitude;
    addiere(S, T.linie(), A_T * m.konstante * 0.5 * std::polar(1.0, -T.phase));
    auto seitenband = [&](Seitenband sb, double amplitude, double winkel, bool unteres) {
        const auto linieD = linie(sb.d);
        // In ESB mode a sideband outside twice the band-pass limits is not added, and its line is
        // cleared, which also drops whatever the carrier or earlier coefficients put there.
        if (esb && (sb.d < 2.0 * m.bandpassVon || sb.d > 2.0 * m.bandpassBis)) {
            loesche(S, linieD);
            return;
        }
        // Only the lower sideband in ESB mode takes factor 1 at d = 0 instead of 0.5.
        const double faktor = esb && unteres && sb.d == 0.0F ? 1.0 : sb.faktor;
        addiere(S, linieD, amplitude / A_T * faktor * std::polar(1.0, winkel));
    };
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        const double A = k.amplitude[n];
        const double phi = k.phase[n];
        // Phases are summed in degrees before conversion: -(p_T + phi) for the lower sideband, phi
        // - p_T for the upper.
        seitenband(unteresSeitenband(T.frequenz, k.frequenz[n]), A, -bogenmass(m.traegerphase + phi), true);
        seitenband(oberesSeitenband(T.frequenz, k.frequenz[n]), A, bogenmass(phi - m.traegerphase), false);
    }
}

void realesWinkelSpektrum(const Koeffizientensatz& k, const Modulatorsatz& m, Linienspektrum& S) {
    const Traeger T = traeger(m);
    const double A_T = m.traegeramplitude;
    const double K = m.konstante;
    // The carrier line is A_T / 2 here; K only scales the sidebands.
    addiere(S, T.linie(), A_T * 0.5 * std::polar(1.0, -T.phase));
    for (int n = 0; n < KOEFFIZIENTEN; ++n) {
        const double A = k.amplitude[n];
        const double phi = k.phase[n];
        const Seitenband unten = unteresSeitenband(T.frequenz, k.frequenz[n]);
        const Seitenband oben = oberesSeitenband(T.frequenz, k.frequenz[n]);
        // PM adds first-order sidebands K A / A_T at both d, with the phase turned by 90 degrees.
        if (m.modulationsart == PHASENMODULATION) {
            addiere(S, linie(unten.d),
                    K * (A / A_T) * unten.faktor * std::polar(1.0, -bogenmass(m.traegerphase + phi - 90.0)));
            addiere(S, linie(oben.d),
                    K * (A / A_T) * oben.faktor * std::polar(1.0, bogenmass(phi - m.traegerphase + 90.0)));
            continue;
        }
        const float W = f32(k.frequenz[n] * (KREISFREQUENZ_KHZ / 1000));
        // FM divides by W, so a coefficient of frequency 0 adds no sidebands; the lower sideband
        // carries the opposite sign.
        if (W == 0.0F) {
            continue;
        }
        addiere(S, linie(unten.d), -K * (A / A_T) * unten.faktor / W * std::polar(1.0, -bogenmass(m.traegerphase + phi)));
        addiere(S, linie(oben.d), K * (A / A_T) * oben.faktor / W * std::polar(1.0, bogenmass(phi - m.traegerphase)));
    }
}

// The bin of the envelope transform that line k takes: k - k_T, or the
// negative-frequency bin k - k_T + 512 below the carrier.
std::optional<int> huellkurvenBin(int k, double kT) {
    const double bin = k >= kT ? k - kT : k - kT + FFT_PUNKTE;
    return index(bin, FFT_PUNKTE);
}

void idealesWinkelSpektrum(const Koeffizientensatz& k, const Modulatorsatz& m, Linienspektrum& S) {
    int anzahl = 0;
    const auto toene = modulierendeToene(k, m.modulationsart, anzahl);
    // u(t) is sampled on FFT_PUNKTE points of step FFT_SCHRITT, then the complex envelope e^(jKu)
    // = cos(Ku) + j sin(Ku) is transformed.
    std::array<double, FFT_PUNKTE> u;
    summiereSchwingungen({toene.data(), static_cast<std::size_t>(anzahl)},
                         {FFT_PUNKTE, static_cast<double>(FFT_SCHRITT)}, u.data());
    std::array<double, FFT_PUNKTE> winkel;
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        winkel[n] = m.konstante * u[n];
    }
    std::array<double, FFT_PUNKTE> re;
    std::array<double, FFT_PUNKTE> im;
    kosinusUndSinusFeld(winkel.data(), re.data(), im.data(), FFT_PUNKTE);
    alignas(FFT_AUSRICHTUNG) std::array<Komplex, FFT_PUNKTE> z;
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        z[n] = Komplex(re[n], im[n]);
    }
    fft(z.data());

    const Traeger T = traeger(m);
    const double kT = T.linienindex;
    if (!std::isfinite(kT)) {
        return; // no carrier line, no lines at all
    }
    // Each line is read from the bin at its distance from the carrier line, which shifts the
    // envelope spectrum to k_T.
    for (int kk = 0; kk < SPEKTRALLINIEN; ++kk) {
        const auto bin = huellkurvenBin(kk, kT);
        if (!bin) {
            continue;
        }
        Komplex c = z[*bin] / 1024.0;
        // Rotates by -p_T and keeps the magnitude; this is skipped for phase 0 or a zero value,
        // where the bin goes in unchanged.
        if (T.phase != 0.0 && c != Komplex(0, 0)) {
            c = std::polar(std::abs(c), std::atan2(c.imag(), c.real()) - T.phase);
        }
        // Lines with both parts below 1e-5 stay at the 0 that leeresSpektrum wrote.
        if (std::fabs(c.real()) < 1e-5 && std::fabs(c.imag()) < 1e-5) {
            continue;
        }
        S.re[kk] = f32(c.real());
        S.im[kk] = f32(c.imag());
    }
}

// The spectra of AM and of the real angle modulators divide the source's
// lines by the carrier amplitude. A carrier of amplitude 0 carries nothing:
// such a modulator has no output, s(t) and S(f) are 0.
bool ohneTraeger(const Modulatorsatz& m) {
    const bool teiltDurchTraeger = m.modulationsart == AMPLITUDENMODULATION ||
                                   (istWinkelmodulation(m) && m.realerModulator != 0);
    return teiltDurchTraeger && m.traegeramplitude == 0.0F;
}

} // namespace

bool sendesignalAusLinien(const Modulatorsatz& m) {
    return (m.modulationsart == AMPLITUDENMODULATION && m.esb == 1) ||
           (istWinkelmodulation(m) && m.realerModulator != 0);
}

void berechneSendesignal(const Abtastsignal& q, const Koeffizientensatz& koeffizienten, const Modulatorsatz& m,
                         Abtastsignal& s) {
    // Sample times are kept and every value is 0.
    if (ohneTraeger(m)) {
        leeresSignal(s);
        return;
    }
    if (sendesignalAusLinien(m)) {
        return; // s follows from the lines in berechneSendespektrum
    }
    switch (m.modulationsart) {
    case KEINE_MODULATION: kopiere(q, s); break;
    case AMPLITUDENMODULATION: amZeitsignal(q, m, s); break;
    case FREQUENZMODULATION:
    case PHASENMODULATION: winkelZeitsignal(q, koeffizienten, m, s); break;
    default: leeresSignal(s); break;
    }
}

void berechneSendespektrum(const Koeffizientensatz& koeffizienten, const Modulatorsatz& m, Abtastsignal& s,
                           Linienspektrum& S) {
    // Cleared first because the helpers only add to lines.
    leeresSpektrum(S);
    if (ohneTraeger(m)) {
        return;
    }
    switch (m.modulationsart) {
    case KEINE_MODULATION: addiereQuellenlinien(koeffizienten, S); break;
    case AMPLITUDENMODULATION: amSpektrum(koeffizienten, m, S); break;
    case FREQUENZMODULATION:
    case PHASENMODULATION:
        if (m.realerModulator != 0) {
            realesWinkelSpektrum(koeffizienten, m, S);
        } else {
            idealesWinkelSpektrum(koeffizienten, m, S);
        }
        break;
    default: break;
    }
    // Runs after every line is in S; without a carrier the early return leaves s as
    // berechneSendesignal zeroed it.
    if (sendesignalAusLinien(m)) {
        synthetisiere(S, s);
    }
}

} // namespace signalwerk
