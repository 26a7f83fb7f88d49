#include "core/fft.h"

#include <fftw3.h>

#include <array>
#include <map>
#include <mutex>

#include "core/zahlen.h"

namespace signalwerk {

static_assert(sizeof(Komplex) == sizeof(fftw_complex), "std::complex<double> is FFTW's complex type");

namespace {

// FFTW's planner is not reentrant; executing a plan is.
std::mutex& planerSperre() {
    static std::mutex sperre;
    return sperre;
}

fftw_complex* alsFftw(const Komplex* x) { return reinterpret_cast<fftw_complex*>(const_cast<Komplex*>(x)); }

bool ausgerichtet(const void* a, const void* b) {
    return fftw_alignment_of(static_cast<double*>(const_cast<void*>(a))) == 0 &&
           fftw_alignment_of(static_cast<double*>(const_cast<void*>(b))) == 0;
}

// FFTW_ESTIMATE: the same plan, and so the same last bits, on every run.
constexpr unsigned PLANUNG = FFTW_ESTIMATE;

// Scratch arrays from fftw_malloc, only for making the plans.
struct Planfelder {
    explicit Planfelder(int n)
        : a(fftw_alloc_complex(static_cast<std::size_t>(n))), b(fftw_alloc_complex(static_cast<std::size_t>(n))) {}
    ~Planfelder() {
        fftw_free(a);
        fftw_free(b);
    }
    Planfelder(const Planfelder&) = delete;
    Planfelder& operator=(const Planfelder&) = delete;
    fftw_complex* a;
    fftw_complex* b;
};

} // namespace

// For each kind: [in place][aligned]. Plans for in-place and out-of-place
// use differ, and an aligned plan must not meet an unaligned buffer.
struct Transformation::Plaene {
    fftw_plan vorwaerts[2][2]{};
    fftw_plan rueckwaerts[2][2]{};
    fftw_plan reell[2]{};
};

Transformation::Transformation(int punkte) : punkte_(punkte), plaene_(std::make_unique<Plaene>()) {
    const std::lock_guard<std::mutex> sperre(planerSperre());
    Planfelder f(punkte);
    double* reell = reinterpret_cast<double*>(f.b);
    for (int ausr = 0; ausr < 2; ++ausr) {
        const unsigned flags = PLANUNG | (ausr ? 0U : static_cast<unsigned>(FFTW_UNALIGNED));
        for (int vorzeichen : {FFTW_FORWARD, FFTW_BACKWARD}) {
            auto& p = vorzeichen == FFTW_FORWARD ? plaene_->vorwaerts : plaene_->rueckwaerts;
            p[0][ausr] = fftw_plan_dft_1d(punkte, f.a, f.b, vorzeichen, flags);
            p[1][ausr] = fftw_plan_dft_1d(punkte, f.a, f.a, vorzeichen, flags);
        }
        plaene_->reell[ausr] = fftw_plan_dft_c2r_1d(punkte, f.a, reell, flags | FFTW_PRESERVE_INPUT);
    }
}

Transformation::~Transformation() {
    const std::lock_guard<std::mutex> sperre(planerSperre());
    for (int ausr = 0; ausr < 2; ++ausr) {
        for (int ort = 0; ort < 2; ++ort) {
            fftw_destroy_plan(plaene_->vorwaerts[ort][ausr]);
            fftw_destroy_plan(plaene_->rueckwaerts[ort][ausr]);
        }
        fftw_destroy_plan(plaene_->reell[ausr]);
    }
}

void Transformation::vorwaerts(const Komplex* ein, Komplex* aus) const {
    fftw_execute_dft(plaene_->vorwaerts[ein == aus][ausgerichtet(ein, aus)], alsFftw(ein), alsFftw(aus));
}

void Transformation::rueckwaerts(const Komplex* ein, Komplex* aus) const {
    fftw_execute_dft(plaene_->rueckwaerts[ein == aus][ausgerichtet(ein, aus)], alsFftw(ein), alsFftw(aus));
}

void Transformation::rueckwaertsReell(const Komplex* halb, double* aus) const {
    fftw_execute_dft_c2r(plaene_->reell[ausgerichtet(halb, aus)], alsFftw(halb), aus);
}

const Transformation& transformation(int punkte) {
    static std::mutex sperre;
    static std::map<int, std::unique_ptr<Transformation>> gemacht;
    const std::lock_guard<std::mutex> halten(sperre);
    auto& t = gemacht[punkte];
    if (!t) {
        t = std::make_unique<Transformation>(punkte);
    }
    return *t;
}

void fft(Komplex* x) {
    static const Transformation& t = transformation(FFT_PUNKTE);
    t.vorwaerts(x, x);
}

void fft(float re[FFT_PUNKTE], float im[FFT_PUNKTE]) {
    alignas(FFT_AUSRICHTUNG) std::array<Komplex, FFT_PUNKTE> x;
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
