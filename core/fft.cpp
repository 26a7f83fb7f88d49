#include "core/fft.h"

#include <array>
#include <cassert>
#include <cmath>
#include <utility>

#include "core/zahlen.h"

namespace signalwerk {

namespace {

const double ZWEI_PI = 8.0 * std::atan(1.0);

std::vector<int> zerlege(int punkte) {
    std::vector<int> radices;
    int rest = punkte;
    while (rest % 4 == 0) {
        radices.push_back(4);
        rest /= 4;
    }
    while (rest % 2 == 0) {
        radices.push_back(2);
        rest /= 2;
    }
    while (rest % 5 == 0) {
        radices.push_back(5);
        rest /= 5;
    }
    assert(rest == 1 && "only lengths 2^a * 5^b");
    return radices;
}

// In-place DFT of a radix-p block (forward sign).
template <int P>
inline void kleineDft(std::array<Komplex, P>& v);

template <>
inline void kleineDft<2>(std::array<Komplex, 2>& v) {
    const Komplex a = v[0];
    v[0] = a + v[1];
    v[1] = a - v[1];
}

template <>
inline void kleineDft<4>(std::array<Komplex, 4>& v) {
    const Komplex s02 = v[0] + v[2];
    const Komplex d02 = v[0] - v[2];
    const Komplex s13 = v[1] + v[3];
    const Komplex d13 = v[1] - v[3];
    const Komplex mjd13(d13.imag(), -d13.real()); // -j * d13
    v[0] = s02 + s13;
    v[1] = d02 + mjd13;
    v[2] = s02 - s13;
    v[3] = d02 - mjd13;
}

template <>
inline void kleineDft<5>(std::array<Komplex, 5>& v) {
    static const double c1 = std::cos(ZWEI_PI / 5);
    static const double c2 = std::cos(2 * ZWEI_PI / 5);
    static const double s1 = std::sin(ZWEI_PI / 5);
    static const double s2 = std::sin(2 * ZWEI_PI / 5);
    const Komplex a1 = v[1] + v[4];
    const Komplex b1 = v[1] - v[4];
    const Komplex a2 = v[2] + v[3];
    const Komplex b2 = v[2] - v[3];
    const Komplex r1 = v[0] + c1 * a1 + c2 * a2;
    const Komplex r2 = v[0] + c2 * a1 + c1 * a2;
    // -j * (s1*b1 + s2*b2) and -j * (s2*b1 - s1*b2)
    const Komplex i1 = s1 * b1 + s2 * b2;
    const Komplex i2 = s2 * b1 - s1 * b2;
    const Komplex mj1(i1.imag(), -i1.real());
    const Komplex mj2(i2.imag(), -i2.real());
    v[0] = v[0] + a1 + a2;
    v[1] = r1 + mj1;
    v[4] = r1 - mj1;
    v[2] = r2 + mj2;
    v[3] = r2 - mj2;
}

template <int P>
void stufe(int punkte, int bisher, const Komplex* drehfaktoren, const Komplex* ein, Komplex* aus) {
    const int schritt = punkte / P;
    for (int j = 0; j < schritt; ++j) {
        const int rest = j % bisher;
        const Komplex* w = drehfaktoren + rest * (P - 1);
        std::array<Komplex, P> v;
        v[0] = ein[j];
        for (int r = 1; r < P; ++r) {
            v[r] = ein[j + r * schritt] * w[r - 1];
        }
        kleineDft<P>(v);
        const int ziel = (j - rest) * P + rest;
        for (int r = 0; r < P; ++r) {
            aus[ziel + r * bisher] = v[r];
        }
    }
}

} // namespace

Schnelltransformation::Schnelltransformation(int punkte) : punkte_(punkte) {
    int bisher = 1;
    for (int radix : zerlege(punkte)) {
        Stufe s{radix, bisher, {}};
        s.drehfaktoren.resize(static_cast<std::size_t>(bisher) * (radix - 1));
        for (int rest = 0; rest < bisher; ++rest) {
            for (int r = 1; r < radix; ++r) {
                const double winkel = -ZWEI_PI * r * rest / (static_cast<double>(bisher) * radix);
                s.drehfaktoren[rest * (radix - 1) + r - 1] = std::polar(1.0, winkel);
            }
        }
        stufen_.push_back(std::move(s));
        bisher *= radix;
    }
}

void Schnelltransformation::vorwaerts(Komplex* x, Komplex* arbeit) const {
    Komplex* ein = x;
    Komplex* aus = arbeit;
    for (const Stufe& s : stufen_) {
        const Komplex* w = s.drehfaktoren.data();
        switch (s.radix) {
        case 2: stufe<2>(punkte_, s.bisher, w, ein, aus); break;
        case 4: stufe<4>(punkte_, s.bisher, w, ein, aus); break;
        default: stufe<5>(punkte_, s.bisher, w, ein, aus); break;
        }
        std::swap(ein, aus);
    }
    if (ein != x) {
        std::copy(ein, ein + punkte_, x);
    }
}

void Schnelltransformation::rueckwaerts(Komplex* x, Komplex* arbeit) const {
    for (int n = 0; n < punkte_; ++n) {
        x[n] = std::conj(x[n]);
    }
    vorwaerts(x, arbeit);
    for (int n = 0; n < punkte_; ++n) {
        x[n] = std::conj(x[n]);
    }
}

const Schnelltransformation& transformation512() {
    static const Schnelltransformation t(FFT_PUNKTE);
    return t;
}

void fft(Komplex* x) {
    std::array<Komplex, FFT_PUNKTE> arbeit;
    transformation512().vorwaerts(x, arbeit.data());
}

void fft(float re[FFT_PUNKTE], float im[FFT_PUNKTE]) {
    std::array<Komplex, FFT_PUNKTE> x;
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        x[n] = Komplex(re[n], im[n]);
    }
    fft(x.data());
    for (int n = 0; n < FFT_PUNKTE; ++n) {
        re[n] = f32(x[n].real());
        im[n] = f32(x[n].imag());
    }
}

} // namespace signalwerk
