// The display options of the time-signal windows 1 and 2: which signal,
// the measurement cursor, and the scales.
#pragma once

#include <array>
#include <functional>

#include "dialogs/basis/Ausgabeoptionsdialog.h"

namespace signalwerk {

class CAusgoptzeit : public Ausgabeoptionsdialog {
    Q_OBJECT
public:
    // `fensterNeuZeichnen(n)` asks window n + 1 to redraw if it is open.
    CAusgoptzeit(std::array<Ausgabeoptionen, 4>& optionen, std::function<void(int fenster)> fensterNeuZeichnen,
                 QWidget* eltern = nullptr);

    // fensterwahl: 1 window 1, 0 window 2.

protected:
    void laden() override;
    bool lesen() override;
    QString pruefen() const override;
    void schreiben() override;
};

} // namespace signalwerk
