// What the tests of both demodulator dialogs check alike: the shared
// fields, their message and their help contexts.
#pragma once

#include <utility>
#include <vector>

#include "Dialogtreiber.h"

namespace signalwerk {

// The text both demodulator dialogs' boxes must show on rejected input; it states the bounds the
// limit checks test.
inline const QString DEMODULATORMELDUNG = QStringLiteral("Frequenzwerte für Bandpass zwischen 0 kHz und 120 kHz\n"
                                                         "und untere Bandgrenze <= obere Bandgrenze\n"
                                                         "-20 kHz < Frequenzabweichung < 20 kHz\n"
                                                         "-90 Grad < Phasenabweichung < 90 Grad");

// Builds the five shared number fields in dialog order; the bool is true only for the phase
// deviation. Each lambda holds a reference to d, so the record must outlive the returned fields,
// which read it whenever they are called.
template <class D>
std::vector<Zahlfeld> demodulatorfelder(Demodulatorsatz& d) {
    return {{D::FREQUENZABWEICHUNG, false, [&d] { return d.frequenzabweichung; }},
            {D::PHASENABWEICHUNG, true, [&d] { return d.phasenabweichung; }},
            {D::UNTERE_BANDGRENZE, false, [&d] { return d.untereBandgrenze; }},
            {D::OBERE_BANDGRENZE, false, [&d] { return d.obereBandgrenze; }},
            {D::VERSTAERKUNGSFAKTOR, false, [&d] { return d.verstaerkungsfaktor; }}};
}

// Deviations, band edges, gain and the buttons; the choice buttons are
// the dialog's own.
template <class D>
std::vector<std::pair<int, int>> demodulatorkontexte() {
    // Both band edges, with their texts and units, share one context, while each deviation and the
    // gain have their own; the three buttons are listed with -1.
    return {{D::FREQUENZABWEICHUNG_TEXT, 616},
            {D::FREQUENZABWEICHUNG, 616},
            {D::FREQUENZABWEICHUNG_EINHEIT, 616},
            {D::PHASENABWEICHUNG_TEXT, 617},
            {D::PHASENABWEICHUNG, 617},
            {D::PHASENABWEICHUNG_EINHEIT, 617},
            {D::UNTERE_BANDGRENZE_TEXT, 614},
            {D::UNTERE_BANDGRENZE_EINHEIT, 614},
            {D::OBERE_BANDGRENZE_TEXT, 614},
            {D::OBERE_BANDGRENZE_EINHEIT, 614},
            {D::UNTERE_BANDGRENZE, 614},
            {D::OBERE_BANDGRENZE, 614},
            {D::VERSTAERKUNGSFAKTOR_TEXT, 619},
            {D::VERSTAERKUNGSFAKTOR, 619},
            {D::OK, -1},
            {D::ABBRUCH, -1},
            {D::HILFE, -1}};
}

} // namespace signalwerk
