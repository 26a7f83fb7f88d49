// The toolbars of the two parameter sets, left to right, in groups with a
// gap between every two: four groups led by a label button with the group's
// letter (Q source, M modulator, K channel, D demodulator), then copying from
// the other set with activating this one, and for set 1 the parameter
// overview on its own. The plan is a view of the table of set commands
// (satzbefehle.h); the frame builds its toolbars from it, and the button
// pictures are found through it.
#pragma once

#include <span>

namespace signalwerk {

enum class Knopfart {
    Befehl,       // runs its command
    Beschriftung, // names the group that follows: no command, always disabled
    Luecke,       // the gap between two groups
};

struct Leistenknopf {
    Knopfart art = Knopfart::Luecke;
    int befehl = 0;             // the command id; a label button has an id of its own
    const char* bild = nullptr; // the picture, resources/symbole/<bild>.svg
};

// A gap is this many separators wide.
inline constexpr int TRENNER_JE_LUECKE = 3;

// The toolbar of parameter set 1 or 2; empty for any other set.
std::span<const Leistenknopf> symbolleistenplan(int satz);

} // namespace signalwerk
