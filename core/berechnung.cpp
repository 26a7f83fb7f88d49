#include "core/berechnung.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <thread>

#include "core/abgeleitet.h"
#include "core/demodulator.h"
#include "core/hilfsfaden.h"
#include "core/kanal.h"
#include "core/modulator.h"
#include "core/prozessor.h"
#include "core/puffernamen.h"
#include "core/quelle.h"
#include "core/synthese.h"

namespace signalwerk {

namespace {

void loescheFlags(Parametersatz& p) {
    for (std::int32_t* flag : aenderungsflags(p)) {
        *flag = 0;
    }
}

// Whether any of the flags from `von` up to `bis` is raised.
bool geaendert(const Parametersatz& p, std::size_t von, std::size_t bis) {
    const auto flags = aenderungsflags(p);
    return std::any_of(flags.begin() + von, flags.begin() + bis, [](const std::int32_t* f) { return *f != 0; });
}

void quellenstufe(Parametersatz& p) {
    berechneQuellensignal(p.koeffizienten, p.signale.q);
    berechneQuellenspektrum(p.koeffizienten, p.signale.Q);
}

void modulatorstufe(Parametersatz& p) {
    Signalsatz& b = p.signale;
    berechneSendesignal(b.q, p.koeffizienten, p.modulator, b.s);
    berechneSendespektrum(p.koeffizienten, p.modulator, b.s, b.S);
    berechneAnalytischUndTiefpass(b.S, p.modulator.traegerfrequenz, p.modulator.modulationsart, b.SAnalytisch,
                                  b.STiefpassPlus, b.STiefpassMinus);
}

void kanalstufe(Parametersatz& p) {
    Signalsatz& b = p.signale;
    berechneKanal(b.S, p.kanalart, p.bandbegrenzung, p.gaussbandpass, p.phasenverzerrung.grenzfrequenz, b.R);
    synthetisiere(b.R, b.r);
    berechneAnalytischUndTiefpass(b.R, p.modulator.traegerfrequenz, p.modulator.modulationsart, b.RAnalytisch,
                                  b.RTiefpassPlus, b.RTiefpassMinus);
}

void demodulatorstufe(Parametersatz& p) {
    Signalsatz& b = p.signale;
    berechneDemodulator(b.R, p.demodulator, b.V, b.v);
    berechneDifferenzsignal(b.v, b.q, b.vMinusQ);
    berechneDifferenzspektrum(b.V, b.Q, b.VMinusQ);
}

// |x| <= FLT_MAX is false for NaN and the infinities, and vectorises where
// std::isfinite does not.
template <std::size_t N>
__attribute__((always_inline)) inline void nurEndlich(std::array<float, N>& werte) {
    for (float& x : werte) {
        x = std::fabs(x) <= FLT_MAX ? x : 0.0F;
    }
}

// Values from a file are taken as they are, so a stage can meet NaN,
// infinity or numbers whose results leave the float range. What cannot be
// represented is shown as 0: no buffer, and so no window, figure or
// exported number, ever holds NaN or infinity.
__attribute__((always_inline)) inline void nurEndlicheWerteSchleife(Signalsatz& b) {
    for (const auto& [name, x] : benannteZeitsignale(b)) {
        nurEndlich(x->wert);
    }
    for (const auto& [name, X] : benannteSpektren(b)) {
        nurEndlich(X->re);
        nurEndlich(X->im);
    }
}

// Eight floats at a step where the processor has AVX2, four otherwise.
SIGNALWERK_AVX2 void nurEndlicheWerteAvx2(Signalsatz& b) { nurEndlicheWerteSchleife(b); }

void nurEndlicheWerte(Signalsatz& b) {
    if (hatAvx2()) {
        nurEndlicheWerteAvx2(b);
    } else {
        nurEndlicheWerteSchleife(b);
    }
}

} // namespace

void berechneSatz(Parametersatz& p) {
    if (!istAktiv(p)) {
        return;
    }
    const bool Fq = geaendert(p, AENDERUNG_QUELLE, AENDERUNG_MODULATOR);
    const bool Fm = geaendert(p, AENDERUNG_MODULATOR, AENDERUNG_KANAL);
    const bool Fk = geaendert(p, AENDERUNG_KANAL, AENDERUNG_DEMODULATOR);
    const bool Fd = geaendert(p, AENDERUNG_DEMODULATOR, aenderungsflags(p).size());
    if (Fq) {
        quellenstufe(p);
    }
    if (Fm || Fq) {
        modulatorstufe(p);
    }
    if (Fm || Fk || Fq) {
        kanalstufe(p);
    }
    if (Fm || Fk || Fd || Fq) {
        demodulatorstufe(p);
        nurEndlicheWerte(p.signale);
        loescheFlags(p);
    }
}

namespace {

bool hatArbeit(const Parametersatz& p) {
    return istAktiv(p) && geaendert(p, 0, aenderungsflags(p).size());
}

bool zweiKerne() {
    static const bool zwei = std::thread::hardware_concurrency() >= 2;
    return zwei;
}

} // namespace

void berechneAlles(Parametersaetze& saetze) {
    // The sets share nothing, so with two cores and work in both, set 2 is
    // computed on the helper thread beside set 1; every number comes out as
    // in the sequential order. The baseline build keeps to one thread.
    if (!BASISPFADE && zweiKerne() && hatArbeit(saetze[0]) && hatArbeit(saetze[1])) {
        auto satz2 = [&saetze] { berechneSatz(saetze[1]); };
        auto satz1 = [&saetze] { berechneSatz(saetze[0]); };
        hilfsfaden().nebeneinander(satz2, satz1);
        return;
    }
    berechneSatz(saetze[0]);
    berechneSatz(saetze[1]);
}

} // namespace signalwerk
