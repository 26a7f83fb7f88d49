/*
 * Tests the driver that computes both parameter sets. Each set's change flags choose the first
 * stage to redo, and that stage and every later one are rewritten while earlier buffers are kept.
 * To see what a pass wrote, every buffer is first filled with its own poison value, and
 * neuBerechnet then lists those no longer fully poisoned. Further tests check that inactive sets
 * are skipped with their flags kept, that each stage reads the buffer before it, that computing
 * both sets together equals computing them in turn, and that non-finite source values leave only
 * finite buffers.
 */
#include "core/berechnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/abgeleitet.h"
#include "core/demodulator.h"
#include "core/kanal.h"
#include "core/synthese.h"
#include "kettenszenarien.h"
#include "testhilfe.h"

namespace signalwerk {
namespace {

using namespace testhilfe;

// The buffers of a set, by name, so that a test can poison them all and then
// see which ones a computation overwrote. Each buffer gets its own value, so
// that a copy of one poisoned buffer into another (R = S) counts as written.
enum Puffer { q, Q, s, S, SA, STP, STM, r, R, RA, RTP, RTM, v, V, vMQ, VMQ, ANZAHL_PUFFER };

// Names in the order of the Puffer enum and indexed by it, so failure messages show readable
// buffer sets.
const char* const PUFFERNAMEN[ANZAHL_PUFFER] = {"q",      "Q",       "s",       "S",       "SAnalytisch",
                                                "STP+",   "STP-",    "r",       "R",       "RAnalytisch",
                                                "RTP+",   "RTP-",    "v",       "V",       "vMinusQ",
                                                "VMinusQ"};

// Sample buffers map here and every other index maps in spektrum, so each index below
// ANZAHL_PUFFER is found by exactly one of the two. Callers dereference spektrum's result whenever
// this returns nullptr.
Abtastsignal* signal(Signalsatz& b, int puffer) {
    switch (puffer) {
    case q: return &b.q;
    case s: return &b.s;
    case r: return &b.r;
    case v: return &b.v;
    case vMQ: return &b.vMinusQ;
    default: return nullptr;
    }
}

Linienspektrum* spektrum(Signalsatz& b, int puffer) {
    switch (puffer) {
    case Q: return &b.Q;
    case S: return &b.S;
    case SA: return &b.SAnalytisch;
    case STP: return &b.STiefpassPlus;
    case STM: return &b.STiefpassMinus;
    case R: return &b.R;
    case RA: return &b.RAnalytisch;
    case RTP: return &b.RTiefpassPlus;
    case RTM: return &b.RTiefpassMinus;
    case V: return &b.V;
    case VMQ: return &b.VMinusQ;
    default: return nullptr;
    }
}

// 12345 plus the enum index, for example 12348.0 for S (index 3).
float sperrwert(int puffer) { return 12345.0F + static_cast<float>(puffer); }

// Poisons only the values (wert, re, im); sample times and line frequencies keep what the last
// computation left.
void vergifte(Signalsatz& b) {
    for (int p = 0; p < ANZAHL_PUFFER; ++p) {
        if (Abtastsignal* x = signal(b, p)) {
            x->wert.fill(sperrwert(p));
        } else {
            spektrum(b, p)->re.fill(sperrwert(p));
            spektrum(b, p)->im.fill(sperrwert(p));
        }
    }
}

// True only while every value still equals this buffer's own poison, so a single changed value
// marks the buffer as recomputed.
bool vergiftet(Signalsatz& b, int p) {
    auto alle = [p](const auto& werte) {
        return std::all_of(werte.begin(), werte.end(), [p](float x) { return x == sperrwert(p); });
    };
    if (Abtastsignal* x = signal(b, p)) {
        return alle(x->wert);
    }
    return alle(spektrum(b, p)->re) && alle(spektrum(b, p)->im);
}

// True when values, times and line frequencies are all exactly zero, which is what a set never
// computed is expected to hold.
bool leer(Signalsatz& b, int p) {
    auto null = [](const auto& werte) {
        return std::all_of(werte.begin(), werte.end(), [](float x) { return x == 0.0F; });
    };
    if (Abtastsignal* x = signal(b, p)) {
        return null(x->wert) && null(x->t);
    }
    return null(spektrum(b, p)->re) && null(spektrum(b, p)->im) && null(spektrum(b, p)->f);
}

std::set<int> neuBerechnet(Signalsatz& b) {
    std::set<int> neu;
    for (int p = 0; p < ANZAHL_PUFFER; ++p) {
        if (!vergiftet(b, p)) {
            neu.insert(p);
        }
    }
    return neu;
}

// Joins the names in enum order, for example "{v V vMinusQ VMinusQ}", so EXPECT_EQ prints which
// buffers differ.
std::string namen(const std::set<int>& puffer) {
    std::string text;
    for (const int p : puffer) {
        text += std::string(text.empty() ? "" : " ") + PUFFERNAMEN[p];
    }
    return "{" + text + "}";
}

// The seven change flags in a fixed order. After a pass, every computed set must have all seven at
// 0.
std::vector<std::int32_t> flags(const Parametersatz& p) {
    return {p.koeffizienten.geaendert,   p.modulator.geaendert,       p.kanalIdealGeaendert,
            p.bandbegrenzung.geaendert,  p.gaussbandpass.geaendert,   p.phasenverzerrung.geaendert,
            p.demodulator.geaendert};
}

const std::vector<std::int32_t> KEINE_FLAGS(7, 0);
const std::vector<std::int32_t> ALLE_FLAGS(7, 1);

// A change redoes its stage and all later ones: the source redoes everything, the modulator
// everything from s on, any channel flag everything from r on, and the demodulator only v, V and
// the two differences.
const std::set<int> ALLE = {q, Q, s, S, SA, STP, STM, r, R, RA, RTP, RTM, v, V, vMQ, VMQ};
const std::set<int> AB_MODULATOR = {s, S, SA, STP, STM, r, R, RA, RTP, RTM, v, V, vMQ, VMQ};
const std::set<int> AB_KANAL = {r, R, RA, RTP, RTM, v, V, vMQ, VMQ};
const std::set<int> NUR_DEMODULATOR = {v, V, vMQ, VMQ};

// Both sets active and computed once, then every buffer poisoned.
std::unique_ptr<Parametersaetze> berechnetUndVergiftet() {
    // The start sets leave set 2 inactive. It is switched on so that both sets hold computed
    // buffers before poisoning.
    auto saetze = startsaetze();
    (*saetze)[1].aktiv = 1;
    berechneAlles(*saetze);
    vergifte((*saetze)[0].signale);
    vergifte((*saetze)[1].signale);
    return saetze;
}

// Each case changes one set, runs berechneAlles, and expects exactly the listed buffers rewritten
// and the flags cleared, while the other set stays fully poisoned. Any nonzero flag counts, as the
// -1 case shows.
TEST(Treiber, FlagsBestimmenDieNeuBerechnetenStufen) {
    struct Fall {
        const char* name;
        std::function<void(Parametersatz&)> aendern;
        std::set<int> neu;
    };
    const std::vector<Fall> faelle = {
        {"keine Änderung", [](Parametersatz&) {}, {}},
        {"Quelle", [](Parametersatz& p) { p.koeffizienten.geaendert = 1; }, ALLE},
        {"Modulator", [](Parametersatz& p) { p.modulator.geaendert = 1; }, AB_MODULATOR},
        {"idealer Kanal (schon ideal)", [](Parametersatz& p) { p.kanalIdealGeaendert = 1; }, AB_KANAL},
        {"Bandbegrenzung", [](Parametersatz& p) { p.bandbegrenzung.geaendert = 1; }, AB_KANAL},
        {"Gaußbandpass", [](Parametersatz& p) { p.gaussbandpass.geaendert = 1; }, AB_KANAL},
        {"Phasenverzerrung", [](Parametersatz& p) { p.phasenverzerrung.geaendert = 1; }, AB_KANAL},
        {"Demodulator", [](Parametersatz& p) { p.demodulator.geaendert = 1; }, NUR_DEMODULATOR},
        {"Demodulator und Kanal", [](Parametersatz& p) {
             // With two flags the earlier stage decides, so channel plus demodulator gives
             // AB_KANAL.
             p.demodulator.geaendert = 1;
             p.gaussbandpass.geaendert = 1;
         },
         AB_KANAL},
        {"Flag mit Wert -1", [](Parametersatz& p) { p.modulator.geaendert = -1; }, AB_MODULATOR},
        {"alle Flags (Datei geladen)", [](Parametersatz& p) { alleFlagsSetzen(p); }, ALLE},
    };
    for (const Fall& fall : faelle) {
        for (const int satz : {0, 1}) {
            SCOPED_TRACE(std::string(fall.name) + ", Parametersatz " + std::to_string(satz + 1));
            auto saetze = berechnetUndVergiftet();
            fall.aendern((*saetze)[satz]);
            berechneAlles(*saetze);
            EXPECT_EQ(namen(neuBerechnet((*saetze)[satz].signale)), namen(fall.neu));
            EXPECT_EQ(flags((*saetze)[satz]), KEINE_FLAGS);
            EXPECT_EQ(namen(neuBerechnet((*saetze)[1 - satz].signale)), namen({})) << "der andere Satz";
        }
    }
}

// Over three passes the inactive set 2 keeps zero buffers and all seven flags at 1, while set 1 is
// computed and its flags cleared. Switching set 2 on then computes it.
TEST(Treiber, InaktiverSatzWirdUebersprungen) {
    auto saetze = startsaetze();
    for (int mal = 0; mal < 3; ++mal) {
        berechneAlles(*saetze);
    }
    for (int p = 0; p < ANZAHL_PUFFER; ++p) {
        EXPECT_TRUE(leer((*saetze)[1].signale, p)) << PUFFERNAMEN[p];
        EXPECT_FALSE(leer((*saetze)[0].signale, p)) << PUFFERNAMEN[p];
    }
    EXPECT_EQ(flags((*saetze)[1]), ALLE_FLAGS);
    EXPECT_EQ(flags((*saetze)[0]), KEINE_FLAGS);

    (*saetze)[1].aktiv = 1;
    berechneAlles(*saetze);
    for (int p = 0; p < ANZAHL_PUFFER; ++p) {
        EXPECT_FALSE(leer((*saetze)[1].signale, p)) << PUFFERNAMEN[p];
    }
    EXPECT_EQ(flags((*saetze)[1]), KEINE_FLAGS);
}

// Set 2 deactivated, its modulator changed: nothing happens until it is
// active again, and then the source stage is not recomputed.
TEST(Treiber, WiederAktivierterSatzHoltDieAenderungNach) {
    auto saetze = berechnetUndVergiftet();
    Parametersatz& p2 = (*saetze)[1];
    p2.aktiv = 0;
    p2.modulator.konstante = 2;
    p2.modulator.geaendert = 1;
    berechneAlles(*saetze);
    EXPECT_EQ(namen(neuBerechnet(p2.signale)), namen({}));
    // The flag survives the skipped pass, so the change is still pending.
    EXPECT_EQ(p2.modulator.geaendert, 1);

    p2.aktiv = 1;
    berechneAlles(*saetze);
    EXPECT_EQ(namen(neuBerechnet(p2.signale)), namen(AB_MODULATOR));
    EXPECT_EQ(flags(p2), KEINE_FLAGS);
}

TEST(Treiber, NurAktivGleichNullSchaltetAb) {
    // Only 0 switches a set off. With every flag set, the values 1, 2 and -1 all rewrite every
    // buffer.
    for (const std::int32_t aktiv : {0, 1, 2, -1}) {
        SCOPED_TRACE(aktiv);
        auto saetze = berechnetUndVergiftet();
        (*saetze)[1].aktiv = aktiv;
        alleFlagsSetzen((*saetze)[1]);
        berechneAlles(*saetze);
        EXPECT_EQ(namen(neuBerechnet((*saetze)[1].signale)), namen(aktiv == 0 ? std::set<int>{} : ALLE));
    }
}

// Each stage reads the buffer of the stage before it: with a channel that
// changes the spectrum, R, r, the received forms and V follow from R, not S.
TEST(Treiber, StufenLesenDieRichtigenPuffer) {
    struct Fall {
        const char* name;
        std::function<void(Parametersatz&)> aendern;
    };
    const std::vector<Fall> faelle = {
        {"Gaußbandpass, AM", [](Parametersatz& p) {
             p.kanalart = DAEMPFUNGSVERZERRUNGEN;
             p.gaussbandpass.bandbreite = 8;
             p.gaussbandpass.mittenfrequenz = 53;
         }},
        {"Phasenverzerrung, AM ESB", [](Parametersatz& p) {
             p.kanalart = PHASENVERZERRUNGEN;
             p.modulator.esb = 1;
         }},
        {"Bandbegrenzung, PM ideal, Träger 40 kHz", [](Parametersatz& p) {
             p.kanalart = BANDBEGRENZUNG;
             p.bandbegrenzung.bandbreite = 12;
             p.bandbegrenzung.mittenfrequenz = 43;
             p.modulator.modulationsart = PHASENMODULATION;
             p.modulator.realerModulator = 0;
             p.modulator.traegerfrequenz = 40;
             p.demodulator.traegerfrequenz = 40;
             p.demodulator.demodulationsart = PM_DEMODULATION;
             p.demodulator.synchron = 0;
         }},
    };
    // Computes the chain once, then redoes each stage by hand from the stored buffer of the stage
    // before, expecting exact equality. The channel must change R, or reading S in place of R
    // would go unnoticed.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto saetze = startsaetze();
        Parametersatz& p = (*saetze)[0];
        fall.aendern(p);
        berechneAlles(*saetze);
        Signalsatz& b = p.signale;
        auto soll = std::make_unique<Signalsatz>();
        berechneKanal(b.S, p.kanalart, p.bandbegrenzung, p.gaussbandpass, p.phasenverzerrung.grenzfrequenz, soll->R);
        synthetisiere(b.R, soll->r);
        berechneAnalytischUndTiefpass(b.S, p.modulator.traegerfrequenz, p.modulator.modulationsart,
                                      soll->SAnalytisch, soll->STiefpassPlus, soll->STiefpassMinus);
        berechneAnalytischUndTiefpass(b.R, p.modulator.traegerfrequenz, p.modulator.modulationsart,
                                      soll->RAnalytisch, soll->RTiefpassPlus, soll->RTiefpassMinus);
        berechneDemodulator(b.R, p.demodulator, soll->V, soll->v);
        // Both differences subtract the source: q in time and Q in spectrum.
        berechneDifferenzsignal(b.v, b.q, soll->vMinusQ);
        berechneDifferenzspektrum(b.V, b.Q, soll->VMinusQ);

        EXPECT_FALSE(gleicheLinien(b.R, b.S, 1e-3)) << "der Kanal soll R(f) verändern";
        EXPECT_TRUE(gleicheLinien(b.R, soll->R, 0.0));
        EXPECT_TRUE(gleicheWerte(b.r, soll->r));
        EXPECT_TRUE(gleicheLinien(b.SAnalytisch, soll->SAnalytisch, 0.0));
        EXPECT_TRUE(gleicheLinien(b.STiefpassPlus, soll->STiefpassPlus, 0.0));
        EXPECT_TRUE(gleicheLinien(b.STiefpassMinus, soll->STiefpassMinus, 0.0));
        EXPECT_TRUE(gleicheLinien(b.RAnalytisch, soll->RAnalytisch, 0.0));
        EXPECT_TRUE(gleicheLinien(b.RTiefpassPlus, soll->RTiefpassPlus, 0.0));
        EXPECT_TRUE(gleicheLinien(b.RTiefpassMinus, soll->RTiefpassMinus, 0.0));
        EXPECT_TRUE(gleicheLinien(b.V, soll->V, 0.0));
        EXPECT_TRUE(gleicheWerte(b.v, soll->v));
        EXPECT_TRUE(gleicheWerte(b.vMinusQ, soll->vMinusQ));
        EXPECT_TRUE(gleicheLinien(b.VMinusQ, soll->VMinusQ, 0.0));
        if (p.modulator.esb == 1) {
            // s follows from the lines of S, after the time-domain modulator
            Abtastsignal sAusS;
            synthetisiere(b.S, sAusS);
            EXPECT_TRUE(gleicheWerte(b.s, sAusS));
        }
    }
}

} // namespace
} // namespace signalwerk

namespace signalwerk {
namespace {

// With work in both sets they are computed side by side; every buffer and
// flag is bit for bit what set 1 first, then set 2, gives.
TEST(Treiber, NebeneinanderWieNacheinander) {
    // Each scenario is computed by berechneAlles and, separately, by berechneSatz on set 1 then
    // set 2, and the whole Signalsatz is compared with memcmp. Pass 0 computes both sets, pass 1
    // has only set 2's modulator changed, and pass 2 has set 1's modulator and all of set 2's
    // flags changed.
    for (int n = 0; n < kettenszenarien::anzahlSzenarien(); ++n) {
        SCOPED_TRACE(kettenszenarien::szenarioname(n));
        auto nebeneinander = kettenszenarien::szenario(n);
        auto nacheinander = kettenszenarien::szenario(n);
        for (int mal = 0; mal < 3; ++mal) {
            berechneAlles(*nebeneinander);
            berechneSatz((*nacheinander)[0]);
            berechneSatz((*nacheinander)[1]);
            for (int satz = 0; satz < 2; ++satz) {
                EXPECT_EQ(std::memcmp(&(*nebeneinander)[satz].signale, &(*nacheinander)[satz].signale,
                                      sizeof(Signalsatz)),
                          0)
                    << "Parametersatz " << satz + 1 << ", Durchgang " << mal;
                EXPECT_EQ(flags((*nebeneinander)[satz]), KEINE_FLAGS);
            }
            // the next pass: one set changed, then both
            (mal == 0 ? (*nebeneinander)[1] : (*nebeneinander)[0]).modulator.geaendert = 1;
            (mal == 0 ? (*nacheinander)[1] : (*nacheinander)[0]).modulator.geaendert = 1;
            if (mal == 1) {
                alleFlagsSetzen((*nebeneinander)[1]);
                alleFlagsSetzen((*nacheinander)[1]);
            }
        }
    }
}

// A source amplitude a stage cannot represent (from a file) leaves no NaN or
// infinity in any buffer: each such value is shown as 0, the last sample and
// line included, and the buffers stay finite.
TEST(Treiber, NichtDarstellbareWerteWerdenNull) {
    // NaN and both infinities go into the first source amplitude, with every flag set and the set
    // computed directly.
    for (const float amplitude : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(amplitude);
        auto saetze = startsaetze();
        Parametersatz& p = (*saetze)[0];
        p.koeffizienten.amplitude[0] = amplitude;
        alleFlagsSetzen(p);
        berechneSatz(p);
        for (int puffer = 0; puffer < ANZAHL_PUFFER; ++puffer) {
            SCOPED_TRACE(PUFFERNAMEN[puffer]);
            auto endlich = [](const auto& werte) {
                return std::all_of(werte.begin(), werte.end(), [](float x) { return std::isfinite(x); });
            };
            if (Abtastsignal* x = signal(p.signale, puffer)) {
                EXPECT_TRUE(endlich(x->wert));
            } else {
                EXPECT_TRUE(endlich(spektrum(p.signale, puffer)->re));
                EXPECT_TRUE(endlich(spektrum(p.signale, puffer)->im));
            }
        }
        // Beyond being finite, every sample of q must be exactly 0.
        EXPECT_TRUE(std::all_of(p.signale.q.wert.begin(), p.signale.q.wert.end(), [](float x) { return x == 0.0F; }));
    }
}

} // namespace
} // namespace signalwerk
