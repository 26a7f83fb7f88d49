// Every buffer of every scenario stays within one float step (at its largest
// magnitude) of the stored reference; time and frequency columns are the
// grids exactly. The differences v - q and V - Q are cancellations of nearly
// equal buffers: a step of v moves them by that step however small they are,
// so they are held to the step of the larger of their operands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/zahlen.h"
#include "kettenreferenz.h"

namespace signalwerk::kettenszenarien {
namespace {

// One float step at the largest magnitude of the reference buffer.
double schritt(const float* soll, std::size_t n) {
    float groesste = 0;
    for (std::size_t i = 0; i < n; ++i) {
        groesste = std::max(groesste, std::fabs(soll[i]));
    }
    return groesste == 0.0F ? 0.0
                            : static_cast<double>(std::nextafter(groesste, std::numeric_limits<float>::infinity())) -
                                  groesste;
}

TEST(Kettenreferenz, JederPufferBleibtInnerhalbEinesFloatSchritts) {
    const std::vector<float> referenz = leseReferenz(KETTENREFERENZ);
    ASSERT_FALSE(referenz.empty()) << KETTENREFERENZ;
    std::size_t stelle = 0;
    for (int n = 0; n < anzahlSzenarien(); ++n) {
        auto saetze = szenario(n);
        berechneAlles(*saetze);
        for (int satz = 0; satz < 2; ++satz) {
            const Signalsatz& b = (*saetze)[satz].signale;
            for (int i = 0; i < ZEITPUNKTE; ++i) {
                for (const Abtastsignal* x : {&b.q, &b.s, &b.r, &b.v, &b.vMinusQ}) {
                    ASSERT_EQ(x->t[i], abtastzeit(i));
                }
            }
            const std::vector<Puffer> alle = puffer(b);
            std::vector<double> schritte;
            for (const Puffer& p : alle) {
                SCOPED_TRACE(szenarioname(n) + ", Satz " + std::to_string(satz + 1) + ", " + p.name);
                std::vector<float> ist;
                for (const auto* x : p.zeit) {
                    ist.insert(ist.end(), x->begin(), x->end());
                }
                for (const auto* x : p.linien) {
                    ist.insert(ist.end(), x->begin(), x->end());
                }
                ASSERT_LE(stelle + ist.size(), referenz.size()) << "Referenz zu kurz";
                const float* soll = referenz.data() + stelle;
                double toleranz = schritt(soll, ist.size());
                schritte.push_back(toleranz);
                for (const int o : p.operanden) {
                    toleranz = std::max(toleranz, schritte.at(static_cast<std::size_t>(o)));
                }
                double abweichung = 0;
                std::size_t wo = 0;
                for (std::size_t i = 0; i < ist.size(); ++i) {
                    const double d = std::fabs(static_cast<double>(ist[i]) - soll[i]);
                    if (!(d <= abweichung)) {
                        abweichung = d;
                        wo = i;
                    }
                }
                EXPECT_LE(abweichung, toleranz) << "größte Abweichung bei Index " << wo << ": " << ist[wo]
                                                << " statt " << soll[wo];
                stelle += ist.size();
            }
        }
        for (const Parametersatz& p : *saetze) {
            for (const Linienspektrum* X : {&p.signale.Q, &p.signale.S, &p.signale.R, &p.signale.V,
                                            &p.signale.VMinusQ}) {
                for (int k = 0; k < SPEKTRALLINIEN; ++k) {
                    ASSERT_EQ(X->f[k], linienfrequenz(k));
                }
            }
        }
    }
    EXPECT_EQ(stelle, referenz.size()) << "Referenz länger als die Szenarien";
}

} // namespace
} // namespace signalwerk::kettenszenarien
