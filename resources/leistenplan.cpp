#include "resources/leistenplan.h"

#include "resources/befehlsids.h"

namespace signalwerk {

namespace {

constexpr Leistenknopf beschriftung(Befehlsid id) { return {Knopfart::Beschriftung, id}; }
constexpr Leistenknopf knopf(Befehlsid id) { return {Knopfart::Befehl, id}; }
constexpr Leistenknopf LUECKE{};

constexpr Leistenknopf SATZ1[] = {
    beschriftung(SATZ1_GRUPPE_Q),
    knopf(SATZ1_KOEFFIZIENTEN),
    knopf(SATZ1_MUSTERSIGNAL_1),
    knopf(SATZ1_MUSTERSIGNAL_2),
    knopf(SATZ1_DREIECK),
    knopf(SATZ1_RAMPE),
    knopf(SATZ1_TRAPEZ),
    LUECKE,
    beschriftung(SATZ1_GRUPPE_M),
    knopf(SATZ1_KEINE_MODULATION),
    knopf(SATZ1_AM),
    knopf(SATZ1_FM),
    knopf(SATZ1_PM),
    LUECKE,
    beschriftung(SATZ1_GRUPPE_K),
    knopf(SATZ1_IDEALER_KANAL),
    knopf(SATZ1_BANDBEGRENZUNG),
    knopf(SATZ1_DAEMPFUNGSVERZERRUNG),
    knopf(SATZ1_PHASENVERZERRUNG),
    LUECKE,
    beschriftung(SATZ1_GRUPPE_D),
    knopf(SATZ1_KEINE_DEMODULATION),
    knopf(SATZ1_AM_DEMODULATION),
    knopf(SATZ1_FM_DEMODULATION),
    knopf(SATZ1_PM_DEMODULATION),
    LUECKE,
    knopf(SATZ1_WIE_SATZ2),
    knopf(SATZ1_AKTIV),
    LUECKE,
    knopf(PARAMETER),
};

constexpr Leistenknopf SATZ2[] = {
    beschriftung(SATZ2_GRUPPE_Q),
    knopf(SATZ2_KOEFFIZIENTEN),
    knopf(SATZ2_MUSTERSIGNAL_1),
    knopf(SATZ2_MUSTERSIGNAL_2),
    knopf(SATZ2_DREIECK),
    knopf(SATZ2_RAMPE),
    knopf(SATZ2_TRAPEZ),
    LUECKE,
    beschriftung(SATZ2_GRUPPE_M),
    knopf(SATZ2_KEINE_MODULATION),
    knopf(SATZ2_AM),
    knopf(SATZ2_FM),
    knopf(SATZ2_PM),
    LUECKE,
    beschriftung(SATZ2_GRUPPE_K),
    knopf(SATZ2_IDEALER_KANAL),
    knopf(SATZ2_BANDBEGRENZUNG),
    knopf(SATZ2_DAEMPFUNGSVERZERRUNG),
    knopf(SATZ2_PHASENVERZERRUNG),
    LUECKE,
    beschriftung(SATZ2_GRUPPE_D),
    knopf(SATZ2_KEINE_DEMODULATION),
    knopf(SATZ2_AM_DEMODULATION),
    knopf(SATZ2_FM_DEMODULATION),
    knopf(SATZ2_PM_DEMODULATION),
    LUECKE,
    knopf(SATZ2_WIE_SATZ1),
    knopf(SATZ2_AKTIV),
};

} // namespace

std::span<const Leistenknopf> symbolleistenplan(int satz) {
    if (satz == 1) {
        return SATZ1;
    }
    if (satz == 2) {
        return SATZ2;
    }
    return {};
}

} // namespace signalwerk
