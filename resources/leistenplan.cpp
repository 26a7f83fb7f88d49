#include "resources/leistenplan.h"

#include "resources/befehlsids.h"

namespace signalwerk {

namespace {

constexpr Leistenknopf beschriftung(Befehlsid id, const char* bild) { return {Knopfart::Beschriftung, id, bild}; }
constexpr Leistenknopf knopf(Befehlsid id, const char* bild) { return {Knopfart::Befehl, id, bild}; }
constexpr Leistenknopf LUECKE{};

constexpr Leistenknopf SATZ1[] = {
    beschriftung(SATZ1_GRUPPE_Q, "buchstabe_q"),
    knopf(SATZ1_KOEFFIZIENTEN, "koeffizienten"),
    knopf(SATZ1_MUSTERSIGNAL_1, "muster1"),
    knopf(SATZ1_MUSTERSIGNAL_2, "muster2"),
    knopf(SATZ1_DREIECK, "dreieck"),
    knopf(SATZ1_RAMPE, "rampe"),
    knopf(SATZ1_TRAPEZ, "trapez"),
    LUECKE,
    beschriftung(SATZ1_GRUPPE_M, "buchstabe_m"),
    knopf(SATZ1_KEINE_MODULATION, "ruhelinie"),
    knopf(SATZ1_AM, "am"),
    knopf(SATZ1_FM, "fm"),
    knopf(SATZ1_PM, "pm"),
    LUECKE,
    beschriftung(SATZ1_GRUPPE_K, "buchstabe_k"),
    knopf(SATZ1_IDEALER_KANAL, "idealer_kanal"),
    knopf(SATZ1_BANDBEGRENZUNG, "bandbegrenzung"),
    knopf(SATZ1_DAEMPFUNGSVERZERRUNG, "daempfung"),
    knopf(SATZ1_PHASENVERZERRUNG, "phasenverzerrung"),
    LUECKE,
    beschriftung(SATZ1_GRUPPE_D, "buchstabe_d"),
    knopf(SATZ1_KEINE_DEMODULATION, "ruhelinie"),
    knopf(SATZ1_AM_DEMODULATION, "am_demodulation"),
    knopf(SATZ1_FM_DEMODULATION, "fm_demodulation"),
    knopf(SATZ1_PM_DEMODULATION, "pm_demodulation"),
    LUECKE,
    knopf(SATZ1_WIE_SATZ2, "von2nach1"),
    knopf(SATZ1_AKTIV, "haken"),
    LUECKE,
    knopf(PARAMETER, "buchstabe_p"),
};

constexpr Leistenknopf SATZ2[] = {
    beschriftung(SATZ2_GRUPPE_Q, "buchstabe_q"),
    knopf(SATZ2_KOEFFIZIENTEN, "koeffizienten"),
    knopf(SATZ2_MUSTERSIGNAL_1, "muster1"),
    knopf(SATZ2_MUSTERSIGNAL_2, "muster2"),
    knopf(SATZ2_DREIECK, "dreieck"),
    knopf(SATZ2_RAMPE, "rampe"),
    knopf(SATZ2_TRAPEZ, "trapez"),
    LUECKE,
    beschriftung(SATZ2_GRUPPE_M, "buchstabe_m"),
    knopf(SATZ2_KEINE_MODULATION, "ruhelinie"),
    knopf(SATZ2_AM, "am"),
    knopf(SATZ2_FM, "fm"),
    knopf(SATZ2_PM, "pm"),
    LUECKE,
    beschriftung(SATZ2_GRUPPE_K, "buchstabe_k"),
    knopf(SATZ2_IDEALER_KANAL, "idealer_kanal"),
    knopf(SATZ2_BANDBEGRENZUNG, "bandbegrenzung"),
    knopf(SATZ2_DAEMPFUNGSVERZERRUNG, "daempfung"),
    knopf(SATZ2_PHASENVERZERRUNG, "phasenverzerrung"),
    LUECKE,
    beschriftung(SATZ2_GRUPPE_D, "buchstabe_d"),
    knopf(SATZ2_KEINE_DEMODULATION, "ruhelinie"),
    knopf(SATZ2_AM_DEMODULATION, "am_demodulation"),
    knopf(SATZ2_FM_DEMODULATION, "fm_demodulation"),
    knopf(SATZ2_PM_DEMODULATION, "pm_demodulation"),
    LUECKE,
    knopf(SATZ2_WIE_SATZ1, "von1nach2"),
    knopf(SATZ2_AKTIV, "haken"),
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
