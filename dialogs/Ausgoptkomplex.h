// The options of the phasor-diagram window 5.
#pragma once

#include <array>
#include <functional>

#include "dialogs/basis/Komplexoptionsdialog.h"

namespace signalwerk {

class CAusgoptkomplex : public Komplexoptionsdialog {
    Q_OBJECT
public:
    // Edits `komplexoptionen[0]`; `fensterNeuZeichnen(4)` asks window 5 to
    // redraw if it is open.
    CAusgoptkomplex(std::array<Komplexoptionen, 2>& komplexoptionen, std::function<void(int fenster)> fensterNeuZeichnen,
                    QWidget* eltern = nullptr);
};

} // namespace signalwerk
