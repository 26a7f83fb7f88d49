// The heaviest recomputation of both sets: "Mustersignal 2", ideal FM on
// 50 kHz with K = 90, phase distortion with "Grenzfrequenz" 10, ideal FM
// demodulation from 0 to 120 kHz.
#pragma once

#include "core/quelle.h"
#include "core/simulation.h"

namespace signalwerk {

inline void schwererFall(Parametersaetze& saetze) {
    for (Parametersatz& p : saetze) {
        p.aktiv = 1;
        waehleMustersignal(p, MUSTERSIGNAL_2);
        p.modulator.modulationsart = FREQUENZMODULATION;
        p.modulator.realerModulator = 0;
        p.modulator.traegerfrequenz = 50;
        p.modulator.konstante = 90;
        p.modulator.traegerphase = 0;
        p.kanalart = PHASENVERZERRUNGEN;
        p.phasenverzerrung.grenzfrequenz = 10;
        p.demodulator.demodulationsart = FM_DEMODULATION;
        p.demodulator.synchron = 0;
        p.demodulator.demodulatorwahl = 0;
        p.demodulator.traegerfrequenz = 50;
        p.demodulator.konstante = 90;
        p.demodulator.traegerphase = 0;
        p.demodulator.untereBandgrenze = 0;
        p.demodulator.obereBandgrenze = 120;
        alleFlagsSetzen(p);
    }
}

} // namespace signalwerk
