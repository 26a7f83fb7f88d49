// The pictures of the program: the buttons of both parameter-set toolbars and
// the program's own icon. They are SVG files on a 16 x 16 grid in the
// program's resources (resources/symbole/), drawn anew at whatever size and
// pixel ratio the screen asks for, so they stay sharp on high-resolution
// screens: letters for the group labels, small curves for the source signals
// and the modulated and demodulated waveforms, arrows for the channel models.
#pragma once

#include <QIcon>

namespace signalwerk {

// Edge of a toolbar picture in device-independent pixels.
inline constexpr int SYMBOLKANTE = 16;

// The picture of a toolbar button with this command id, as the toolbar plan
// names it; a null icon for an id that has no button. A disabled button, as
// every group label is, shows the style's greyed rendering of it.
QIcon symbolbild(int befehl);

// The icon of the main window, of every plot window and of the about dialog:
// a modulated signal on the screen of an oscilloscope.
QIcon programmsymbol();

} // namespace signalwerk
