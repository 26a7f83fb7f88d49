/*
 * Derives per-line views for the chain: the analytic spectrum with its low-pass shifts P and N,
 * and the differences v - q and V - Q. Every output is rewritten over all SPEKTRALLINIEN lines or
 * ZEITPUNKTE samples.
 */
#include "core/abgeleitet.h"

#include "core/zahlen.h"

namespace signalwerk {

void berechneAnalytischUndTiefpass(const Linienspektrum& X, float fT, std::int32_t art, Linienspektrum& A,
                                   Linienspektrum& P, Linienspektrum& N) {
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        A.f[k] = X.f[k];
        A.re[k] = f32(2.0 * X.re[k]);
        A.im[k] = f32(2.0 * X.im[k]);
        P.f[k] = N.f[k] = X.f[k];
        P.re[k] = P.im[k] = N.re[k] = N.im[k] = 0;
    }
    // Without modulation there is no carrier to shift by, so P and N are whole copies of A.
    if (art == KEINE_MODULATION) {
        P.re = N.re = A.re;
        P.im = N.im = A.im;
        return;
    }
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        if (X.re[k] == 0.0F && X.im[k] == 0.0F) {
            continue;
        }
        // Example: with f_T = 50, a line at 51.5 gives d = 1.5 and goes to P at index 3, and a
        // line at 48 goes to N at index 4. Lines for which linie yields nothing are dropped.
        const float d = X.f[k] - fT;
        if (d >= 0.0F) {
            if (const auto i = linie(2.0 * d)) {
                P.re[*i] = A.re[k];
                P.im[*i] = A.im[k];
            }
        } else if (d < 0.0F) {
            if (const auto i = linie(-2.0 * d)) {
                N.re[*i] = A.re[k];
                N.im[*i] = f32(-2.0 * X.im[k]);
            }
        }
    }
}

void berechneDifferenzsignal(const Abtastsignal& v, const Abtastsignal& q, Abtastsignal& vMinusQ) {
    vMinusQ.t = v.t;
    // the difference of two floats, rounded once more as f32 does (f32Feld)
    for (int i = 0; i < ZEITPUNKTE; ++i) {
        vMinusQ.wert[i] = static_cast<float>(static_cast<double>(v.wert[i]) - q.wert[i]);
    }
}

void berechneDifferenzspektrum(const Linienspektrum& V, const Linienspektrum& Q, Linienspektrum& VMinusQ) {
    for (int k = 0; k < SPEKTRALLINIEN; ++k) {
        VMinusQ.f[k] = V.f[k];
        VMinusQ.re[k] = f32(static_cast<double>(V.re[k]) - Q.re[k]);
        VMinusQ.im[k] = f32(static_cast<double>(V.im[k]) - Q.im[k]);
    }
}

} // namespace signalwerk
