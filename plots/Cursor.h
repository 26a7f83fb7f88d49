// The measurement cursor of the time, spectrum and Bessel windows: a
// vertical line drawn by exclusive-or that snaps to a sample or a spectral
// line, moved by the mouse and the arrow keys, with a readout of the values
// at the top of the window.
#pragma once

#include <QPoint>
#include <QSize>
#include <array>

#include "core/simulation.h"
#include "platform/zeichnen/zeichenflaeche.h"
#include "core/optionen.h"
#include "plots/layout/bezugscursor.h"
#include "plots/layout/messcursor.h"

namespace signalwerk {

enum class Cursorereignis { Maus, Taste };

// What every cursor call gets from its window. `taste` is a Qt::Key.
struct Cursoranfrage {
    Zeichenflaeche& flaeche; // the window's surface for its client area
    QSize client;            // client size in pixels
    QPoint letzterMauspunkt; // client pixels
    int xAlt;                // letzteCursorposition: logical x of the line now
    Ausgabeoptionen& optionen;
    Cursorgedaechtnisse& gedaechtnisse; // the frame's, shared by its windows
    Cursorereignis ereignis;
    int taste = 0;
};

// Each routine sets its window's mapping, finds the sample or line
// (messcursor.h), draws the line and the readout, and returns the new
// logical x of the line.
int aktualisiereZeitCursor(const Cursoranfrage& a, const float* t, const float* wert1, const float* wert2,
                           bool aktiv1, bool aktiv2);
int aktualisiereBesselCursor(const Cursoranfrage& a, const float* eta, const std::array<const float*, 5>& J);
int aktualisiereSpektrumCursor(const Cursoranfrage& a, const Linienspektrum& satz1, const Linienspektrum& satz2,
                               bool aktiv1, bool aktiv2);
// "äquiv.TP": plus halves for index >= 0, minus halves (conjugated back) below.
int aktualisiereTiefpassCursor(const Cursoranfrage& a, const Linienspektrum& plus1, const Linienspektrum& plus2,
                               const Linienspektrum& minus1, const Linienspektrum& minus2, bool aktiv1, bool aktiv2);

// Removes the line at xAlt (if cursorSichtbar is 1) and draws it at x, both
// by exclusive-or; returns 1, the new cursorSichtbar.
int zeichneCursorlinie(Zeichenflaeche& f, int x, int xAlt, int cursorSichtbar);

// The reference cursor: a thin dashed line at x, in the window's cursor
// mapping, drawn into the picture (not by exclusive-or).
void zeichneBezugslinie(Zeichenflaeche& f, int x);

// The readout font's measures in client pixels.
Anzeigemass anzeigemass(Zeichenflaeche& f);
// Draws a readout in client pixels with the origin at the top left, font
// height 20, opaque white text background; the state before is back at
// the end.
void zeichneAnzeige(Zeichenflaeche& f, const Cursoranzeige& anzeige);

// The readouts, in client pixels.
void zeigeZeitWerte(Zeichenflaeche& f, double tMs, double w1, double w2, bool aktiv1, bool aktiv2);
void zeigeSpektrumWerte(Zeichenflaeche& f, QSize client, double frequenz, double re1, double im1, double re2,
                        double im2, bool aktiv1, bool aktiv2);
// The differences to the reference cursor: in time windows below the
// measurement readout, in spectrum windows beside it.
void zeigeDifferenzen(Zeichenflaeche& f, QSize client, const Differenzanzeige& d, bool spektrum, bool aktiv1);
void zeigeBesselWerte(Zeichenflaeche& f, double eta, const std::array<double, 5>& j);

} // namespace signalwerk
