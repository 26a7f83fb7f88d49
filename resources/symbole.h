// The pictures of the program: the buttons of both parameter-set toolbars and
// the program's own icon. Nothing is loaded from files: every picture is
// painted here with QPainter at exactly the size and pixel ratio the screen
// asks for, so that the buttons stay sharp on high-resolution screens.
//
// The toolbar pictures are drawn on a 16 x 16 grid, dark lines on the light
// toolbar background: letters for the group labels, small curves for the
// source signals and the modulated and demodulated waveforms, arrows for the
// channel models.
#pragma once

#include <QIcon>
#include <QImage>

#include <span>

namespace signalwerk {

// Edge of a toolbar picture in device-independent pixels.
inline constexpr int SYMBOLKANTE = 16;

// The picture of a toolbar button with this command id; a null icon for an id
// that has no button. Both toolbars carry the same pictures for the same
// commands of their set; "keine Modulation" and "keine Demodulation" share
// the flat line.
QIcon symbolbild(int befehl);

// The group labels Q, M, K and D of both toolbars: buttons without a command,
// always shown disabled. Their pictures bring a disabled look of their own
// that keeps the letter readable.
bool istGruppenbeschriftung(int befehl);

// The buttons of the toolbar of parameter set 1 or 2, left to right; 0 marks
// the gap of three separators between two groups. Empty for any other set.
std::span<const int> symbolleistenknoepfe(int satz);

// The icon of the main window, of every plot window and of the about dialog:
// a modulated signal on the screen of an oscilloscope.
QIcon programmsymbol();

// Both toolbars one above the other as the user sees them (group labels
// disabled), each picture painted at `pixel` device pixels and then enlarged
// `vergroesserung` times pixel for pixel, on the light toolbar background.
QImage symboluebersicht(int pixel = SYMBOLKANTE, int vergroesserung = 1);

} // namespace signalwerk
