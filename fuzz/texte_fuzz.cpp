// Every text the program derives from a loaded settings file without a
// window: the parameter overview, the characteristic figures, the axes of
// windows 1 to 4 and the scales of windows 5 and 6 (the Re/Im planes and
// their time traces) with the readout "t=". A "nan" or "inf" in any of
// them, or a coordinate that is not finite, is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "animation/layout/zeigerbild.h"
#include "core/kennwerte.h"
#include "dialogs/layout/parameteruebersicht.h"
#include "fuzz/fuzzzustand.h"
#include "plots/layout/achsenlayout.h"

namespace {

using namespace signalwerk;

void pruefeText(const std::string& text, const char* wo) {
    if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) {
        std::fprintf(stderr, "\"%s\"\n", text.c_str());
        fuzz::befund(wo);
    }
}

void pruefePunkt(const Punkt& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        fuzz::befund("nicht endliche Koordinate in einem Achsenlayout");
    }
}

void pruefeMass(const Textmass& m) {
    if (!std::isfinite(m.basis) || !std::isfinite(m.a) || !std::isfinite(m.ht)) {
        fuzz::befund("nicht endlicher Textanker in einem Achsenlayout");
    }
}

void pruefeBeschriftung(const Beschriftung& b) {
    pruefeText(b.text, "nan oder inf in einer Achsenbeschriftung");
    pruefeMass(b.x);
    pruefeMass(b.y);
}

void pruefe(const Achsenlayout& layout) {
    for (const Achsenelement& e : layout.elemente) {
        if (const auto* s = std::get_if<Strecke>(&e)) {
            pruefePunkt(s->von);
            pruefePunkt(s->bis);
        } else if (const auto* p = std::get_if<Pfeilspitze>(&e)) {
            for (const Strecke& s : p->striche()) {
                pruefePunkt(s.von);
                pruefePunkt(s.bis);
            }
        } else if (const auto* t = std::get_if<Teilstrich>(&e)) {
            pruefePunkt(t->lage);
            pruefePunkt(t->halbeLaenge);
            if (t->beschriftung) {
                pruefeBeschriftung(*t->beschriftung);
            }
        } else if (const auto* b = std::get_if<Beschriftung>(&e)) {
            pruefeBeschriftung(*b);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    auto z = fuzz::geladen(daten, groesse);
    berechneAlles(z->saetze);

    for (const Uebersichtstext& t : uebersichtstexte(z->saetze)) {
        pruefeText(deutsch(t.text), "nan oder inf in der Parameterübersicht");
    }
    for (int signalwahl = 0; signalwahl <= 4; ++signalwahl) {
        const Kennwerte k = kennwerte(signalwahl, z->saetze);
        pruefeText(deutsch(k.titel), "nan oder inf in einem Kennwerttitel");
        pruefeText(deutsch(k.text), "nan oder inf in einem Kennwerttext");
    }
    // Windows 1 and 2 (time), 3 and 4 (spectrum in every form).
    for (int fenster = 0; fenster < 2; ++fenster) {
        pruefe(achsenlayoutZeit(z->ausgabe[static_cast<std::size_t>(fenster)], 0));
    }
    for (int fenster = 2; fenster < 4; ++fenster) {
        const Ausgabeoptionen& o = z->ausgabe[static_cast<std::size_t>(fenster)];
        for (Spektrumart art : {Spektrumart::Einfach, Spektrumart::Komplex}) {
            pruefe(achsenlayoutSpektrum(o, art));
            pruefe(achsenlayoutSpektrumDoppelt(o, art));
        }
    }
    // Windows 5 and 6: the planes, the trace below a phasor, and the locus
    // traces, whose range follows the locus's largest magnitude.
    for (const Komplexoptionen& k : z->komplex) {
        pruefe(achsenlayoutKomplexeEbene(k));
        pruefe(achsenlayoutZeigerZeit(k));
        Ortsverlaufsachsen achsen = ortsverlaufsachsenStartwerte();
        achsen.ordinateMax = k.maxBetrag;
        achsen.ordinateMin = -k.maxBetrag;
        pruefe(achsenlayoutOrtZeit(achsen));
        const int periode = taktperiodeMs(k.geschwindigkeit);
        for (int takt : {0, 1, 1000, 1 << 30}) {
            pruefeText(zeittext(takt, periode), "nan oder inf in der Zeitanzeige");
        }
    }
    pruefe(achsenlayoutOrtZeit(ortsverlaufsachsenStartwerte()));
    return 0;
}
