// The words every layer shares for the two parameter sets, the windows and
// colours, without any window system. Sets and windows are counted one way
// here; the settings file and the dialogs' selectors have encodings of their
// own, converted where they are read and written.
#pragma once

namespace signalwerk {

// --- Parameter sets -----------------------------------------------------------

// Parameter set 1 and 2; the value is the set's index in Parametersaetze.
enum class Satz { Eins = 0, Zwei = 1 };

constexpr int index(Satz s) { return static_cast<int>(s); }
// The number a text shows: 1 or 2.
constexpr int nummer(Satz s) { return index(s) + 1; }
constexpr Satz satzMitIndex(int index) { return index == 0 ? Satz::Eins : Satz::Zwei; }
constexpr Satz satzMitNummer(int nummer) { return nummer == 1 ? Satz::Eins : Satz::Zwei; }
constexpr Satz andererSatz(Satz s) { return s == Satz::Eins ? Satz::Zwei : Satz::Eins; }

// The set selector of the parameter dialogs: 1 names set 1, 0 names set 2.
constexpr int satzwahl(Satz s) { return s == Satz::Eins ? 1 : 0; }
constexpr Satz satzAusWahl(int wahl) { return wahl == 1 ? Satz::Eins : Satz::Zwei; }

// --- Windows ---------------------------------------------------------------------

// The windows 1 to 6 and the Bessel window; the value is the window's index
// in the frame's window table and in the settings file's list of open
// windows.
enum class Fensterart {
    Zeitsignal1 = 0,
    Zeitsignal2 = 1,
    Spektrum1 = 2,
    Spektrum2 = 3,
    Zeigerdiagramm = 4, // window 5
    Ortskurve = 5,      // window 6
    Bessel = 6,
};

inline constexpr int FENSTERANZAHL = 7;

constexpr int index(Fensterart f) { return static_cast<int>(f); }
constexpr Fensterart fensterMitIndex(int index) { return static_cast<Fensterart>(index); }
// The number a window's title shows: "Fenster 1" to "Fenster 6".
constexpr int fensternummer(Fensterart f) { return index(f) + 1; }

// --- Colours -----------------------------------------------------------------------

struct Farbe {
    int rot = 0;
    int gruen = 0;
    int blau = 0;

    friend bool operator==(const Farbe&, const Farbe&) = default;
};

// Set 1 is drawn blue, set 2 red, in every window and in the parameter overview.
constexpr Farbe satzfarbe(Satz s) { return s == Satz::Eins ? Farbe{0, 0, 255} : Farbe{255, 0, 0}; }

} // namespace signalwerk
