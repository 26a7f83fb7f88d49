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

namespace signalwerk {

// Edge of a toolbar picture in device-independent pixels.
inline constexpr int SYMBOLKANTE = 16;

// The picture of a toolbar button with this command id; a null icon for an id
// that has no button. Both toolbars carry the same pictures for the same
// commands of their set; "keine Modulation" and "keine Demodulation" share
// the flat line.
QIcon symbolbild(int befehl);

// The icon of the main window, of every plot window and of the about dialog:
// a modulated signal on the screen of an oscilloscope.
QIcon programmsymbol();

} // namespace signalwerk
