// The modulator stage: transmit signal s(t) and transmit spectrum S(f).
#pragma once

#include "core/simulation.h"

namespace signalwerk {

// The time-domain modulator. For the modulators whose s(t) is the synthesis
// of their lines (AM "ESB", real FM and PM) it leaves s to
// `berechneSendespektrum`, which the driver calls right after.
void berechneSendesignal(const Abtastsignal& q, const Koeffizientensatz& koeffizienten,
                         const Modulatorsatz& modulator, Abtastsignal& s);

// The spectrum-domain modulator; for AM "ESB" and the real FM and PM
// modulators it also sets s := synthetisiere(S).
void berechneSendespektrum(const Koeffizientensatz& koeffizienten, const Modulatorsatz& modulator,
                           Abtastsignal& s, Linienspektrum& S);

// Whether s(t) of this modulator is synthesised from its line spectrum.
bool sendesignalAusLinien(const Modulatorsatz& modulator);

} // namespace signalwerk
