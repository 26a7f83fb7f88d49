#include "core/schwingungen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>

#include "core/fft.h"
#include "core/prozessor.h"
#include "core/winkelfunktionen.h"

namespace signalwerk {

namespace {

constexpr int GROESSTE_PERIODE = 4000;

using Komplex = std::complex<double>;

const Transformation& transformationFuer(int periode) {
    static const Transformation& t512 = transformation(512);
    static const Transformation& t4000 = transformation(GROESSTE_PERIODE);
    return periode == 512 ? t512 : t4000;
}

// Samples on each side that the derivative by differences reaches.
constexpr int DIFFERENZENRAND = 5;

// The inputs stay 0 outside the bins a sum writes, and those are cleared
// after it, so a sum clears a few hundred values instead of the whole period.
struct Rasterfelder {
    alignas(FFT_AUSRICHTUNG) std::array<Komplex, GROESSTE_PERIODE> ab{};
    alignas(FFT_AUSRICHTUNG) std::array<Komplex, GROESSTE_PERIODE> abZeit{};
    alignas(FFT_AUSRICHTUNG) std::array<Komplex, GROESSTE_PERIODE / 2 + 1> zHalb{};
    alignas(FFT_AUSRICHTUNG) std::array<double, GROESSTE_PERIODE> z{};
    std::array<double, GROESSTE_PERIODE + 2 * DIFFERENZENRAND> reell{}; // a period with its neighbours
    std::array<double, GROESSTE_PERIODE> imag{};
};

// Scratch of the calling thread: the sums take nothing from the heap.
Rasterfelder& rasterfelder() {
    static thread_local Rasterfelder felder;
    return felder;
}

// Largest |t_i - i * schritt| of the raster's float-rounded times.
double groessterZeitversatz(const Zeitraster& raster) {
    if (raster.versatz) {
        return raster.groessterVersatz;
    }
    double m = 0;
    if (raster.gerundet) {
        for (int i = 0; i < raster.punkte; ++i) {
            m = std::max(m, std::fabs(static_cast<double>(raster.gerundet[i]) - i * raster.schritt));
        }
    }
    return m;
}

// Above this the turning phasor would lose digits over 4101 steps.
constexpr double GROESSTE_SCHNELLE_KREISFREQUENZ = 1e7;
constexpr int NEUANSATZ = 256;
constexpr int HOECHSTENS_EINZELN = 4101;

double zeit(const Zeitraster& raster, int i) {
    return raster.gerundet ? static_cast<double>(raster.gerundet[i]) : i * raster.schritt;
}

bool schnellRechenbar(const Schwingung& s) {
    return std::isfinite(s.amplitude) && std::isfinite(s.phase) && std::isfinite(s.kreisfrequenz) &&
           std::fabs(s.kreisfrequenz) <= GROESSTE_SCHNELLE_KREISFREQUENZ;
}

// One tone alone: its cosine at every sample through the vector cosine.
void addiereEinzeln(const Schwingung& s, const Zeitraster& raster, double* ergebnis) {
    std::array<double, HOECHSTENS_EINZELN> winkel{};
    const int n = raster.punkte;
    for (int i = 0; i < n; ++i) {
        winkel[i] = zeit(raster, i) * s.kreisfrequenz + s.phase;
    }
    kosinusFeld(winkel.data(), winkel.data(), n);
    for (int i = 0; i < n; ++i) {
        ergebnis[i] += s.amplitude * winkel[i];
    }
}

void addiereDirekt(const Schwingung& s, const Zeitraster& raster, double* ergebnis) {
    for (int i = 0; i < raster.punkte; ++i) {
        ergebnis[i] += s.amplitude * std::cos(zeit(raster, i) * s.kreisfrequenz + s.phase);
    }
}

// All tones at once, sample after sample: the phasors of the tones are
// independent of one another, so they turn side by side.
__attribute__((always_inline)) inline void addiereGedrehtSchleife(std::span<const Schwingung> toene,
                                                                  const Zeitraster& raster, double* ergebnis) {
    constexpr int HOECHSTENS = 16;
    const int anzahl = static_cast<int>(toene.size());
    double a[HOECHSTENS];
    double w[HOECHSTENS];
    double re[HOECHSTENS];
    double im[HOECHSTENS];
    double dre[HOECHSTENS];
    double dim[HOECHSTENS];
    for (int n = 0; n < anzahl; ++n) {
        a[n] = toene[n].amplitude;
        w[n] = toene[n].kreisfrequenz;
        dre[n] = std::cos(w[n] * raster.schritt);
        dim[n] = std::sin(w[n] * raster.schritt);
    }
    for (int i = 0; i < raster.punkte; ++i) {
        if (i % NEUANSATZ == 0) {
            for (int n = 0; n < anzahl; ++n) {
                const double phase = w[n] * (i * raster.schritt) + toene[n].phase;
                re[n] = std::cos(phase);
                im[n] = std::sin(phase);
            }
        }
        const double versatz = raster.versatz    ? raster.versatz[i]
                               : raster.gerundet ? static_cast<double>(raster.gerundet[i]) - i * raster.schritt
                                                 : 0.0;
        double summe = 0.0;
        for (int n = 0; n < anzahl; ++n) {
            summe += a[n] * (re[n] - w[n] * versatz * im[n]);
            const double neuRe = re[n] * dre[n] - im[n] * dim[n];
            im[n] = re[n] * dim[n] + im[n] * dre[n];
            re[n] = neuRe;
        }
        ergebnis[i] += summe;
    }
}

// The phasors turn in four lanes where the processor has AVX2, two otherwise.
void addiereGedreht(std::span<const Schwingung> toene, const Zeitraster& raster, double* ergebnis) {
    addiereGedrehtSchleife(toene, raster, ergebnis);
}

SIGNALWERK_AVX2 void addiereGedrehtAvx2(std::span<const Schwingung> toene, const Zeitraster& raster,
                                        double* ergebnis) {
    addiereGedrehtSchleife(toene, raster, ergebnis);
}

void addiereGedrehtSchnell(std::span<const Schwingung> toene, const Zeitraster& raster, double* ergebnis) {
    (hatAvx2() ? addiereGedrehtAvx2 : addiereGedreht)(toene, raster, ergebnis);
}

// Up to this bin of a period z is taken by differences (Differenzen):
// omega * schritt <= 2 pi / 16, 125 kHz on the 4000-sample period, above
// every line of a spectrum.
int hoechsterAbleitbarerBin(int periode) { return periode / 16; }

// z of summiereRastertoene from y = a + j b over one period: z is -dx/dt of
// the tones at their own angular factors W = (2 pi k / periode + e) / schritt,
// that is -da/dt on the bins plus b / schritt. The derivative is the central
// difference of tenth order: for a tone of omega * schritt = theta it is off
// by (5!)^2 / 11! * theta^10 of its value, below 3.2e-8 for theta <= 2 pi / 16.
class Differenzen {
public:
    // Keeps a with its periodic neighbours and b, each contiguous, in f.
    __attribute__((always_inline)) Differenzen(const Komplex* y, int periode, double schritt, Rasterfelder& f)
        : a_(f.reell.data() + DIFFERENZENRAND), b_(f.imag.data()), g1_(-5.0 / 6.0 / schritt),
          g2_(5.0 / 21.0 / schritt), g3_(-5.0 / 84.0 / schritt), g4_(5.0 / 504.0 / schritt),
          g5_(-1.0 / 1260.0 / schritt), jeSchritt_(1.0 / schritt) {
        for (int i = 0; i < periode; ++i) {
            a_[i] = y[i].real();
            b_[i] = y[i].imag();
        }
        for (int m = 1; m <= DIFFERENZENRAND; ++m) {
            a_[-m] = a_[periode - m];
            a_[periode - 1 + m] = a_[m - 1];
        }
    }

    double a(int j) const { return a_[j]; }
    double b(int j) const { return b_[j]; }

    // z at sample j of the period.
    double z(int j) const {
        const double* a = a_;
        return (g1_ * (a[j + 1] - a[j - 1]) + g2_ * (a[j + 2] - a[j - 2]) + g3_ * (a[j + 3] - a[j - 3]) +
                g4_ * (a[j + 4] - a[j - 4]) + g5_ * (a[j + 5] - a[j - 5])) +
               b_[j] * jeSchritt_;
    }

private:
    double* a_;
    double* b_;
    double g1_, g2_, g3_, g4_, g5_, jeSchritt_;
};

// a, b and z of a period when z came through its own transform.
struct Transformiert {
    const Komplex* y;
    const double* z_;
    double a(int j) const { return y[j].real(); }
    double b(int j) const { return y[j].imag(); }
    double z(int j) const { return z_[j]; }
};

// ergebnis[i] = a_i - i b_i - dt_i z_i for the samples anfang..ende-1, which
// lie at anfang + j of the period.
template <typename Periode>
__attribute__((always_inline)) inline void summiereVersetzt(const Periode& p, int anfang, int ende,
                                                            const Zeitraster& raster, double* ergebnis) {
    if (raster.versatz) {
        for (int i = anfang; i < ende; ++i) {
            const int j = i - anfang;
            ergebnis[i] = (p.a(j) - i * p.b(j)) - raster.versatz[i] * p.z(j);
        }
        return;
    }
    for (int i = anfang; i < ende; ++i) {
        const int j = i - anfang;
        const double dt = static_cast<double>(raster.gerundet[i]) - i * raster.schritt;
        ergebnis[i] = (p.a(j) - i * p.b(j)) - dt * p.z(j);
    }
}

// summiereVersetzt over the whole raster, section by section, with z by
// differences. Where the processor has AVX2 the laying out of a and b and
// the pass run in four lanes instead of two.
__attribute__((always_inline)) inline void summiereMitDifferenzenSchleife(const Komplex* y, int periode,
                                                                          Rasterfelder& f, const Zeitraster& raster,
                                                                          double* ergebnis) {
    const Differenzen d(y, periode, raster.schritt, f);
    for (int anfang = 0; anfang < raster.punkte; anfang += periode) {
        summiereVersetzt(d, anfang, std::min(raster.punkte, anfang + periode), raster, ergebnis);
    }
}

void summiereMitDifferenzen(const Komplex* y, int periode, Rasterfelder& f, const Zeitraster& raster,
                            double* ergebnis) {
    summiereMitDifferenzenSchleife(y, periode, f, raster, ergebnis);
}

SIGNALWERK_AVX2 void summiereMitDifferenzenAvx2(const Komplex* y, int periode, Rasterfelder& f,
                                                const Zeitraster& raster, double* ergebnis) {
    summiereMitDifferenzenSchleife(y, periode, f, raster, ergebnis);
}

void summiereMitDifferenzenSchnell(const Komplex* y, int periode, Rasterfelder& f, const Zeitraster& raster,
                                   double* ergebnis) {
    (hatAvx2() ? summiereMitDifferenzenAvx2 : summiereMitDifferenzen)(y, periode, f, raster, ergebnis);
}

// The complex amplitudes C = a e^(jp) of the tones, taken in order: their
// cosines and sines a block at a time through the array functions.
class Zeigerblock {
public:
    Komplex zeiger(std::span<const Rasterton> toene, std::size_t n) {
        if (n == 0 || n - anfang_ >= BLOCK) {
            anfang_ = n;
            const int anzahl = static_cast<int>(std::min(BLOCK, toene.size() - n));
            for (int i = 0; i < anzahl; ++i) {
                phase_[i] = toene[n + i].phase;
            }
            kosinusUndSinusFeld(phase_.data(), cos_.data(), sin_.data(), anzahl);
        }
        const double a = toene[n].amplitude;
        return {a * cos_[n - anfang_], a * sin_[n - anfang_]};
    }

private:
    static constexpr std::size_t BLOCK = 256;
    std::size_t anfang_ = 0;
    std::array<double, BLOCK> phase_;
    std::array<double, BLOCK> cos_;
    std::array<double, BLOCK> sin_;
};

} // namespace

// With t_i = i * schritt and schritt = 1 / (500 * periode) s, a tone on bin
// k has the phase 2 pi k i / periode on the exact grid, so all tones are
// summed by one transform over the period. The angular factor W adds
// delta = i * e with e = W * schritt - 2 pi k / periode, and a float-rounded
// time adds dt_i * W with dt_i = t_i - i * schritt. To first order a tone
// contributes Re(C e^(j theta)) - i Re(-j C e e^(j theta)) - dt_i Re(-j C W e^(j theta))
// with C = a e^(jp): three real signals a - i b - dt z. a and b travel as
// a + j b through one complex transform. z follows from them by differences
// when every tone lies well below the band edge (its error, 3.2e-8 of
// dt * dx/dt with dt below 1.2e-10 s, lies far below single precision),
// otherwise through a real transform of its own.
void summiereRastertoene(std::span<const Rasterton> toene, int periode, const Zeitraster& raster, double* ergebnis) {
    const bool versetzt = raster.gerundet != nullptr;
    const bool durchDifferenzen = std::all_of(toene.begin(), toene.end(), [periode](const Rasterton& ton) {
        return ton.bin <= hoechsterAbleitbarerBin(periode);
    });
    Rasterfelder& f = rasterfelder();
    Komplex* ab = f.ab.data();
    const double zweiPi = 2.0 * std::numbers::pi;
    Zeigerblock zeiger;
    for (std::size_t n = 0; n < toene.size(); ++n) {
        const Komplex C = zeiger.zeiger(toene, n);
        const Rasterton& ton = toene[n];
        if (ton.bin == 0) {
            ab[0] += Komplex(C.real(), 0); // a constant
            continue;
        }
        const int k = ton.bin;
        const Komplex mjC(C.imag(), -C.real()); // -j C
        const double e = ton.kreisfrequenz * raster.schritt - zweiPi * k / periode;
        // a real signal Re(A e^(j theta)) has A/2 at bin k and conj(A)/2 at -k
        const Komplex b = mjC * e;
        ab[k] += 0.5 * (C + Komplex(-b.imag(), b.real()));
        ab[periode - k] += 0.5 * (std::conj(C) + Komplex(b.imag(), b.real()));
        if (versetzt && !durchDifferenzen) {
            f.zHalb[k] += 0.5 * mjC * ton.kreisfrequenz;
        }
    }
    const Transformation& t = transformationFuer(periode);
    t.rueckwaerts(ab, f.abZeit.data());
    if (versetzt && !durchDifferenzen) {
        t.rueckwaertsReell(f.zHalb.data(), f.z.data());
    }
    for (const Rasterton& ton : toene) {
        ab[ton.bin] = 0;
        ab[(periode - ton.bin) % periode] = 0;
        f.zHalb[ton.bin] = 0;
    }
    // a raster longer than the period repeats it: i and i - periode share a value
    auto jeAbschnitt = [&raster, periode](auto schreibe) {
        for (int anfang = 0; anfang < raster.punkte; anfang += periode) {
            schreibe(anfang, std::min(raster.punkte, anfang + periode));
        }
    };
    const Komplex* y = f.abZeit.data();
    if (!versetzt) {
        jeAbschnitt([&](int anfang, int ende) {
            for (int i = anfang; i < ende; ++i) {
                ergebnis[i] = y[i - anfang].real() - i * y[i - anfang].imag();
            }
        });
    } else if (durchDifferenzen) {
        summiereMitDifferenzenSchnell(y, periode, f, raster, ergebnis);
    } else {
        const Transformiert p{y, f.z.data()};
        jeAbschnitt([&](int anfang, int ende) { summiereVersetzt(p, anfang, ende, raster, ergebnis); });
    }
}

namespace {

// Deviation from the bins (rad over the raster) up to which the first order
// is enough; summiereSchwingungen takes the transform only within it.
constexpr double GROESSTE_RASTERABWEICHUNG = 2e-4;
constexpr int HOECHSTENS_RASTERTOENE = 16;

// The period whose grid the raster's step is: 4000 or 512 samples.
std::optional<int> rasterperiode(const Zeitraster& raster) {
    for (const int periode : {GROESSTE_PERIODE, 512}) {
        if (std::fabs(raster.schritt * 500.0 * periode - 1.0) < 1e-12) {
            return periode;
        }
    }
    return std::nullopt;
}

std::optional<int> rasterbin(double kreisfrequenz, int periode, const Zeitraster& raster, double zeitversatz) {
    if (!std::isfinite(kreisfrequenz) || kreisfrequenz < 0.0 || kreisfrequenz > GROESSTE_SCHNELLE_KREISFREQUENZ) {
        return std::nullopt;
    }
    const double zweiPi = 2.0 * std::numbers::pi;
    const double bin = std::round(kreisfrequenz * raster.schritt * periode / zweiPi);
    if (bin >= periode / 2.0 || (bin == 0.0 && kreisfrequenz != 0.0)) {
        return std::nullopt;
    }
    const double e = kreisfrequenz * raster.schritt - zweiPi * bin / periode;
    const double abweichung = std::fabs(e) * raster.punkte + zeitversatz * kreisfrequenz;
    if (!(abweichung <= GROESSTE_RASTERABWEICHUNG)) {
        return std::nullopt;
    }
    return static_cast<int>(bin);
}

// The tones on the bins of the raster's period, or nothing when one of them
// is not; worth a transform from two tones on.
struct Rastertoene {
    int periode = 0;
    int anzahl = 0;
    std::array<Rasterton, HOECHSTENS_RASTERTOENE> toene;
};

bool alsRastertoene(std::span<const Schwingung> toene, const Zeitraster& raster, Rastertoene& ergebnis) {
    const auto p = rasterperiode(raster);
    const auto klingend = std::count_if(toene.begin(), toene.end(), [](const Schwingung& s) { return s.amplitude != 0.0; });
    if (!p || klingend < 2 || toene.size() > HOECHSTENS_RASTERTOENE) {
        return false;
    }
    ergebnis.periode = *p;
    const double zeitversatz = groessterZeitversatz(raster);
    for (const Schwingung& s : toene) {
        if (!std::isfinite(s.amplitude) || !std::isfinite(s.phase)) {
            return false;
        }
        // cos(-w t + p) = cos(w t - p)
        const double w = std::fabs(s.kreisfrequenz);
        const double phase = s.kreisfrequenz < 0 ? -s.phase : s.phase;
        const auto bin = rasterbin(w, ergebnis.periode, raster, zeitversatz);
        if (!bin) {
            return false;
        }
        if (s.amplitude != 0.0) {
            ergebnis.toene[ergebnis.anzahl++] = {*bin, s.amplitude, w, phase};
        }
    }
    return true;
}

} // namespace

void summiereSchwingungen(std::span<const Schwingung> toene, const Zeitraster& raster, double* ergebnis) {
    Rastertoene rastertoene;
    if (alsRastertoene(toene, raster, rastertoene)) {
        summiereRastertoene({rastertoene.toene.data(), static_cast<std::size_t>(rastertoene.anzahl)},
                            rastertoene.periode, raster, ergebnis);
        return;
    }
    for (int i = 0; i < raster.punkte; ++i) {
        ergebnis[i] = 0.0;
    }
    // the turning phasors, up to 16 tones at a time
    std::array<Schwingung, 16> schnell;
    std::size_t anzahl = 0;
    int einzeln = -1; // the only fast tone so far, kept back for the vector cosine
    for (const Schwingung& s : toene) {
        if (!schnellRechenbar(s)) {
            addiereDirekt(s, raster, ergebnis);
        } else if (s.amplitude != 0.0) { // a silent tone adds exactly 0
            if (anzahl == schnell.size()) {
                addiereGedrehtSchnell({schnell.data(), anzahl}, raster, ergebnis);
                anzahl = 0;
            }
            schnell[anzahl++] = s;
            ++einzeln;
        }
    }
    if (einzeln == 0 && raster.punkte <= HOECHSTENS_EINZELN) {
        addiereEinzeln(schnell[0], raster, ergebnis);
    } else if (anzahl > 0) {
        addiereGedrehtSchnell({schnell.data(), anzahl}, raster, ergebnis);
    }
}

} // namespace signalwerk
