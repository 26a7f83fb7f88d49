/*
 * Pure rules over one Animationszustand, with the pane number and the active flags passed in at
 * every call rather than stored. timernachricht picks the sets that step, and schritttakt then
 * advances each chosen set's counter. druecke changes the run flags and sets the single-step
 * request that timernachricht later consumes. scheibenplan is separate and only computes
 * rectangles.
 */
#include "animation/layout/animationszustand.h"

namespace signalwerk {

Taktfolge timernachricht(Animationszustand& z, int scheibe, bool aktiv1, bool aktiv2) {
    Taktfolge folge;
    // While set 1 is active, the request is left standing here, so set 1, which steps next in the
    // same message, still sees it and clears it.
    auto satz2 = [&] {
        if (z.laeuft2 || z.einzelschritt) {
            if (!aktiv1)
                z.einzelschritt = 0;
            folge.saetze[folge.anzahl++] = Satz::Zwei;
        }
    };
    if (scheibe != 1) {
        satz2();
        return folge;
    }
    if (aktiv1 && aktiv2)
        satz2();
    // Example: both sets active, neither running, einzelschritt 1. Set 2 steps and keeps the
    // request, then set 1 steps and clears it, so one Step moves both sets by one tick.
    if (z.laeuft1 || z.einzelschritt) {
        z.einzelschritt = 0;
        folge.saetze[folge.anzahl++] = Satz::Eins;
    }
    return folge;
}

int schritttakt(Animationszustand& z, Satz satz) {
    int& takt = z.takt(satz);
    // Example: counter 999 gives k 999, stops the set and leaves the counter at 1000. The next
    // call gives k 0 and leaves 1, so a counter of 0 or of 1000 both lead to tick 0.
    const int k = takt % TAKTE_JE_LAUF;
    if (k == TAKTE_JE_LAUF - 1)
        z.laeuft(satz) = 0;
    takt = k + 1;
    return k;
}

void bildBeginnt(Animationszustand& z, Satz satz) {
    z.timerGesetzt = 0;
    z.laeuft(satz) = 0;
}

// The next schritttakt then returns tick 1.
void bildFertig(Animationszustand& z, Satz satz) { z.takt(satz) = 1; }

bool fuehrtTimer(int scheibe, bool aktiv1, bool aktiv2) {
    return scheibe == 1 ? aktiv1 : (aktiv2 && !aktiv1);
}

bool knoepfeSichtbar(int scheibe, bool aktiv1) { return scheibe == 1 || !aktiv1; }

Knopfwirkung druecke(Animationszustand& z, int scheibe, Knopf knopf, bool aktiv1, bool aktiv2) {
    Knopfwirkung w;
    if (scheibe != 1) {
        // The returned Knopfwirkung is empty, so the windows do nothing beyond the unchanged
        // state.
        if (!aktiv2 || aktiv1)
            return w;
        switch (knopf) {
        case Knopf::Start: z.laeuft2 = 1; break;
        case Knopf::Stop: z.laeuft2 = 0; break;
        case Knopf::Step:
            z.einzelschritt = 1;
            z.laeuft2 = 0;
            break;
        case Knopf::Reset:
            // Resets set 2 only and leaves timerGesetzt as it is.
            z.takt2 = 0;
            z.laeuft2 = 0;
            w.satz2Neu = true;
            break;
        }
        return w;
    }
    switch (knopf) {
    case Knopf::Start:
        z.laeuft1 = 1;
        // Start and Step from pane 1 touch set 2 only when it is active, while Stop clears it
        // either way.
        if (aktiv2)
            z.laeuft2 = 1;
        break;
    case Knopf::Stop:
        z.laeuft1 = 0;
        z.laeuft2 = 0;
        break;
    case Knopf::Step:
        z.einzelschritt = 1;
        z.laeuft1 = 0;
        if (aktiv2)
            z.laeuft2 = 0;
        break;
    case Knopf::Reset:
        z.takt1 = z.takt2 = 0;
        z.laeuft1 = z.laeuft2 = 0;
        z.timerGesetzt = 0;
        w.alleNeu = true;
        break;
    }
    return w;
}

Scheibenplan scheibenplan(Fensterart art, bool aktiv1, bool aktiv2, bool zeitverlauf, int w, int h) {
    Scheibenplan plan;
    if (!aktiv1 && !aktiv2)
        return plan;
    plan.veraendert = true;
    // Example: w 1001 gives w2 500, so the right-hand panes start at x 500 with width 500.
    const int w2 = w / 2;
    const int h2 = h / 2;
    const Scheibenplatz ganz{0, 0, w, h};
    const Scheibenplatz links{0, 0, w2, h}, rechts{w2, 0, w2, h};
    const Scheibenplatz oben{0, 0, w, h2}, unten{0, h2, w, h2};
    const Scheibenplatz obenLinks{0, 0, w2, h2}, obenRechts{w2, 0, w2, h2};
    const Scheibenplatz untenLinks{0, h2, w2, h2}, untenRechts{w2, h2, w2, h2};
    const bool zeiger = art == Fensterart::Zeigerdiagramm;
    // One set alone: diagram and trace share the area, stacked (window 5)
    // or in a row (window 6).
    const Scheibenplatz bild = zeiger ? oben : links;
    const Scheibenplatz spur = zeiger ? unten : rechts;
    auto& s = plan.scheiben;
    if (aktiv1 && aktiv2) {
        if (!zeitverlauf) {
            // The array order is diagram 1, trace 1, diagram 2, trace 2.
            s = {links, std::nullopt, rechts, std::nullopt};
        } else if (zeiger) {
            s = {obenLinks, untenLinks, obenRechts, untenRechts};
        } else {
            s = {obenLinks, obenRechts, untenLinks, untenRechts};
        }
    } else if (aktiv1) {
        // A braced list has no type as an operand of ?:, so each branch names the array type.
        s = zeitverlauf ? decltype(plan.scheiben){bild, spur, std::nullopt, std::nullopt}
                        : decltype(plan.scheiben){ganz, std::nullopt, std::nullopt, std::nullopt};
    } else {
        s = zeitverlauf ? decltype(plan.scheiben){std::nullopt, std::nullopt, bild, spur}
                        : decltype(plan.scheiben){std::nullopt, std::nullopt, ganz, std::nullopt};
    }
    return plan;
}

} // namespace signalwerk
