/*
 * Holds the shared part of the output option dialogs. The constructor keeps the caller's array of
 * four window records and the redraw callback. gemeinsameSchreiben copies the five shared fields
 * of the working copy `arbeit_` into the record that fenster() selects.
 */
#include "dialogs/basis/Ausgabeoptionsdialog.h"

namespace signalwerk {

Ausgabeoptionsdialog::Ausgabeoptionsdialog(QWidget* eltern, const char* schluesselwort,
                                             std::array<Ausgabeoptionen, 4>& optionen,
                                             std::function<void(int)> fensterNeuZeichnen, Fensterart erstesFenster)
    : Optionsdialog(eltern, {QString::fromUtf8(schluesselwort), true}), optionen_(optionen),
      fensterNeuZeichnen_(std::move(fensterNeuZeichnen)), erstesFenster_(index(erstesFenster)) {}

Ausgabeoptionen& Ausgabeoptionsdialog::gemeinsameSchreiben() {
    Ausgabeoptionen& o = optionen_[fenster()];
    o.signalwahl = arbeit_.signalwahl;
    o.cursorSetzen = arbeit_.cursorSetzen;
    o.abszisseMax = arbeit_.abszisseMax;
    o.ordinateMin = arbeit_.ordinateMin;
    o.ordinateMax = arbeit_.ordinateMax;
    return o;
}

void Ausgabeoptionsdialog::neuZeichnen(int fenster) const {
    // An empty callback is allowed; nothing is redrawn then.
    if (fensterNeuZeichnen_) {
        fensterNeuZeichnen_(fenster);
    }
}

} // namespace signalwerk
