// The commands every parameter set has once: one row per command with the
// ids of set 1 and set 2, the menu text and the toolbar picture, in the order
// the user meets them. The sub-menus of "&Parameterwahl" (frame/menue) and
// the toolbars of the sets (leistenplan) are views of this table; what a
// command does and when it carries its check mark is the frame's
// (frame/parameterbefehle), joined to the row by its set-1 id.
#pragma once

#include <array>

#include "resources/befehlsids.h"

namespace signalwerk {

enum class Satzzeilenart {
    Gruppe,  // opens a sub-menu and a toolbar group led by a label button
    Befehl,  // a menu item and a toolbar button
    Trenner, // ends the last group: a menu separator, a toolbar gap
};

// Set 1 at index 0, set 2 at index 1.
template <class T>
using Jesatz = std::array<T, 2>;

struct Satzzeile {
    Satzzeilenart art = Satzzeilenart::Trenner;
    Jesatz<int> id{};               // a group's label button has an id of its own
    Jesatz<const char*> text{};     // the menu text (of a group: its sub-menu's name)
    Jesatz<const char*> bild{};     // the picture, resources/symbole/<bild>.svg
    bool haken = false;             // a check mark shows the set's choice or state

    // The id, text or picture of parameter set 1 or 2.
    constexpr int idVon(int satz) const { return id[satz == 1 ? 0 : 1]; }
    constexpr const char* textVon(int satz) const { return text[satz == 1 ? 0 : 1]; }
    constexpr const char* bildVon(int satz) const { return bild[satz == 1 ? 0 : 1]; }
};

namespace satzzeilen {

inline constexpr Satzzeile TRENNER{};

constexpr Satzzeile gruppe(Befehlsid satz1, Befehlsid satz2, Jesatz<const char*> text, const char* bild) {
    return {Satzzeilenart::Gruppe, {satz1, satz2}, text, {bild, bild}};
}
// A choice of a stage: checked while the set has it.
constexpr Satzzeile wahl(Befehlsid satz1, Befehlsid satz2, const char* text, const char* bild) {
    return {Satzzeilenart::Befehl, {satz1, satz2}, {text, text}, {bild, bild}, true};
}

} // namespace satzzeilen

// The sub-menus of set 2 are named without the trailing blank of set 1's.
inline constexpr auto SATZBEFEHLE = [] {
    using namespace satzzeilen;
    return std::array{
        gruppe(SATZ1_GRUPPE_Q, SATZ2_GRUPPE_Q, {"&Quellensignal", "&Quellensignal"}, "buchstabe_q"),
        wahl(SATZ1_KOEFFIZIENTEN, SATZ2_KOEFFIZIENTEN, "nach Koeffizienteneingabe (&1)", "koeffizienten"),
        wahl(SATZ1_MUSTERSIGNAL_1, SATZ2_MUSTERSIGNAL_1, "Mustersignal 1                         (&2)", "muster1"),
        wahl(SATZ1_MUSTERSIGNAL_2, SATZ2_MUSTERSIGNAL_2, "Mustersignal 2                         (&3)", "muster2"),
        wahl(SATZ1_DREIECK, SATZ2_DREIECK, "Dreiecksignal                          (&4)", "dreieck"),
        wahl(SATZ1_RAMPE, SATZ2_RAMPE, "Rampensignal                         (&5)", "rampe"),
        wahl(SATZ1_TRAPEZ, SATZ2_TRAPEZ, "Trapezsignal                            (&6)", "trapez"),
        gruppe(SATZ1_GRUPPE_M, SATZ2_GRUPPE_M, {"&Modulator ", "&Modulator"}, "buchstabe_m"),
        wahl(SATZ1_KEINE_MODULATION, SATZ2_KEINE_MODULATION, "&keine Modulation", "ruhelinie"),
        wahl(SATZ1_AM, SATZ2_AM, "&Amplitudenmodulation", "am"),
        wahl(SATZ1_FM, SATZ2_FM, "&Frequenzmodulation", "fm"),
        wahl(SATZ1_PM, SATZ2_PM, "&Phasenmodulation", "pm"),
        gruppe(SATZ1_GRUPPE_K, SATZ2_GRUPPE_K, {"&Kanalmodell ", "&Kanalmodell"}, "buchstabe_k"),
        wahl(SATZ1_IDEALER_KANAL, SATZ2_IDEALER_KANAL, "&idealer Kanal", "idealer_kanal"),
        wahl(SATZ1_BANDBEGRENZUNG, SATZ2_BANDBEGRENZUNG, "&Bandbegrenzung", "bandbegrenzung"),
        wahl(SATZ1_DAEMPFUNGSVERZERRUNG, SATZ2_DAEMPFUNGSVERZERRUNG, "&Dämpfungsverzerrungen", "daempfung"),
        wahl(SATZ1_PHASENVERZERRUNG, SATZ2_PHASENVERZERRUNG, "&Phasenverzerrungen", "phasenverzerrung"),
        gruppe(SATZ1_GRUPPE_D, SATZ2_GRUPPE_D, {"&Demodulator ", "&Demodulator"}, "buchstabe_d"),
        wahl(SATZ1_KEINE_DEMODULATION, SATZ2_KEINE_DEMODULATION, "&keine Demodulation", "ruhelinie"),
        wahl(SATZ1_AM_DEMODULATION, SATZ2_AM_DEMODULATION, "&AM-Demodulation", "am_demodulation"),
        wahl(SATZ1_FM_DEMODULATION, SATZ2_FM_DEMODULATION, "&FM-Demodulation", "fm_demodulation"),
        wahl(SATZ1_PM_DEMODULATION, SATZ2_PM_DEMODULATION, "&PM-Demodulation", "pm_demodulation"),
        TRENNER,
        Satzzeile{Satzzeilenart::Befehl,
                  {SATZ1_WIE_SATZ2, SATZ2_WIE_SATZ1},
                  {"wie &Parametersatz 2", "wie &Parametersatz 1"},
                  {"von2nach1", "von1nach2"}},
        Satzzeile{Satzzeilenart::Befehl, {SATZ1_AKTIV, SATZ2_AKTIV}, {"&aktiv", "&aktiv"}, {"haken", "haken"}, true},
    };
}();

} // namespace signalwerk
