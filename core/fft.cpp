#include "core/fft.h"

#include <fftw3.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <string_view>

#include "core/prozessor.h"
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

// The plan of the synthesis's transform (4000 points backward, out of place,
// aligned), found once by FFTW_EXHAUSTIVE on a lab machine (bench/fft_weisheit)
// and kept here as FFTW's wisdom: the estimating planner then takes it on
// every run instead of its own guess. It runs in two thirds of the time and
// is no less accurate (against a long-double sum over sparse spectra of up
// to 250 lines: largest error 1.25e-14 instead of 1.80e-14). Where this
// build of FFTW or the processor cannot use it, the planner guesses as before;
// a run without the AVX2 lanes does not offer it (core/prozessor.h).
constexpr const char* WEISHEIT = R"((fftw-3.3.10 fftw_wisdom #x458a31c8 #x92381c4c #x4f974889 #xcd46f97e
  (fftw_codelet_n2bv_20_avx 0 #x1040 #x1040 #x0 #xdd959c45 #x681c53df #x48515296 #x9fc3cd39)
  (fftw_codelet_t2bv_10_avx 0 #x1040 #x1040 #x0 #xc168ea89 #x65137cf3 #x4e6c105f #x25efc7d3)
  (fftw_codelet_t2bv_20_avx 0 #x1040 #x1040 #x0 #xe22188b3 #x6a09b6af #x20676132 #xe903e8c7)
  (fftw_dft_vrank_geq1_register 0 #x1040 #x1040 #x0 #x5df24375 #x402d0138 #xbef6769c #x7602abbf)
))";

// Whether FFTW took the kept plan, read once, under the planner's lock.
bool weisheitEinlesen() {
    static const bool angenommen = fftw_import_wisdom_from_string(WEISHEIT) != 0;
    return angenommen;
}

// FFTW names itself with the vector units of its build after the version
// ("fftw-3.3.10-sse2-avx"); the wisdom names the version alone ("fftw-3.3.10").
std::string_view fftwVersion(std::string_view kennung) {
    const std::size_t nachNummer = kennung.find('-', kennung.find('-') + 1);
    return kennung.substr(0, nachNummer);
}

std::string_view versionDerWeisheit() {
    const std::string_view w(WEISHEIT);
    return w.substr(1, w.find(' ') - 1);
}

// Whether the processor runs the vector unit `einheit` that FFTW registers
// its codelets for; FFTW's wisdom carries a fingerprint of the codelets it
// registered, so a processor without one of them does not take it. A unit
// not known here is not held against the processor; off x86-64 the kept
// plan's AVX codelets cannot run at all.
bool prozessorHat(std::string_view einheit) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (einheit == "sse2") {
        return __builtin_cpu_supports("sse2");
    }
    if (einheit == "avx") {
        return __builtin_cpu_supports("avx");
    }
    if (einheit == "avx2" || einheit == "avx2_128") {
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    }
    if (einheit == "avx512") {
        return __builtin_cpu_supports("avx512f");
    }
    return true;
#else
    return false;
#endif
}

bool prozessorHatAlleEinheiten(std::string_view kennung) {
    std::string_view rest = kennung.substr(std::min(kennung.size(), fftwVersion(kennung).size() + 1));
    while (!rest.empty()) {
        const std::size_t ende = std::min(rest.find('-'), rest.size());
        if (!prozessorHat(rest.substr(0, ende))) {
            return false;
        }
        rest.remove_prefix(std::min(rest.size(), ende + 1));
    }
    return true;
}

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
// use differ, and an aligned plan must not meet an unaligned buffer. Each
// is made at its first use: a length needs only two or three of the ten,
// and making one costs as much as a hundred transforms (it comes before
// the first picture of the first window that shows the chain).
struct Transformation::Plaene {
    std::atomic<fftw_plan> vorwaerts[2][2]{};
    std::atomic<fftw_plan> rueckwaerts[2][2]{};
    std::atomic<fftw_plan> reell[2]{};
};

namespace {

// The plan in `platz`, made by `machen` on the first call (under the
// planner's lock, so that it is made once).
template <typename Machen>
fftw_plan plan(std::atomic<fftw_plan>& platz, Machen machen) {
    fftw_plan p = platz.load(std::memory_order_acquire);
    if (p == nullptr) {
        const std::lock_guard<std::mutex> sperre(planerSperre());
        p = platz.load(std::memory_order_relaxed);
        if (p == nullptr) {
            if (schnellpfade()) {
                weisheitEinlesen(); // where FFTW refuses it, the planner guesses as before
            }
            p = machen();
            platz.store(p, std::memory_order_release);
        }
    }
    return p;
}

unsigned planflags(bool ausgerichtet) {
    return PLANUNG | (ausgerichtet ? 0U : static_cast<unsigned>(FFTW_UNALIGNED));
}

fftw_plan komplexerPlan(int punkte, int vorzeichen, bool amOrt, bool ausgerichtet) {
    Planfelder f(punkte);
    return fftw_plan_dft_1d(punkte, f.a, amOrt ? f.a : f.b, vorzeichen, planflags(ausgerichtet));
}

} // namespace

Transformation::Transformation(int punkte) : punkte_(punkte), plaene_(std::make_unique<Plaene>()) {}

Transformation::~Transformation() {
    const std::lock_guard<std::mutex> sperre(planerSperre());
    auto weg = [](std::atomic<fftw_plan>& p) {
        if (fftw_plan q = p.load()) {
            fftw_destroy_plan(q);
        }
    };
    for (int ausr = 0; ausr < 2; ++ausr) {
        for (int ort = 0; ort < 2; ++ort) {
            weg(plaene_->vorwaerts[ort][ausr]);
            weg(plaene_->rueckwaerts[ort][ausr]);
        }
        weg(plaene_->reell[ausr]);
    }
}

void Transformation::vorwaerts(const Komplex* ein, Komplex* aus) const {
    const bool amOrt = ein == aus;
    const bool ausr = ausgerichtet(ein, aus);
    const fftw_plan p = plan(plaene_->vorwaerts[amOrt][ausr],
                             [&] { return komplexerPlan(punkte_, FFTW_FORWARD, amOrt, ausr); });
    fftw_execute_dft(p, alsFftw(ein), alsFftw(aus));
}

void Transformation::rueckwaerts(const Komplex* ein, Komplex* aus) const {
    const bool amOrt = ein == aus;
    const bool ausr = ausgerichtet(ein, aus);
    const fftw_plan p = plan(plaene_->rueckwaerts[amOrt][ausr],
                             [&] { return komplexerPlan(punkte_, FFTW_BACKWARD, amOrt, ausr); });
    fftw_execute_dft(p, alsFftw(ein), alsFftw(aus));
}

void Transformation::rueckwaertsReell(const Komplex* halb, double* aus) const {
    const bool ausr = ausgerichtet(halb, aus);
    const fftw_plan p = plan(plaene_->reell[ausr], [&] {
        Planfelder f(punkte_);
        return fftw_plan_dft_c2r_1d(punkte_, f.a, reinterpret_cast<double*>(f.b), planflags(ausr) | FFTW_PRESERVE_INPUT);
    });
    fftw_execute_dft_c2r(p, alsFftw(halb), aus);
}

Weisheitsbefund pruefeWeisheit() {
    bool angenommen = false;
    {
        const std::lock_guard<std::mutex> sperre(planerSperre());
        if (schnellpfade()) {
            angenommen = weisheitEinlesen();
        } else {
            // Asked only: the plans of this run stay the guessed ones.
            angenommen = fftw_import_wisdom_from_string(WEISHEIT) != 0;
            fftw_forget_wisdom();
        }
    }
    const std::string_view kennung(fftw_version);
    if (angenommen) {
        return {Weisheitsbefund::Angenommen, kennung, versionDerWeisheit()};
    }
    if (fftwVersion(kennung) != versionDerWeisheit()) {
        return {Weisheitsbefund::AndereFftwVersion, kennung, versionDerWeisheit()};
    }
    if (!prozessorHatAlleEinheiten(kennung)) {
        return {Weisheitsbefund::ProzessorOhneEinheiten, kennung, versionDerWeisheit()};
    }
    return {Weisheitsbefund::Abgelehnt, kennung, versionDerWeisheit()};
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
