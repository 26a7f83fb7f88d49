// The display options of the spectrum windows 3 and 4: which spectrum, in
// which representation, the measurement cursor, and the scales.
#pragma once

#include <QButtonGroup>

#include <array>
#include <functional>

#include "dialogs/basis/Ausgabeoptionsdialog.h"

namespace signalwerk {

class CAusgoptspektrum : public Ausgabeoptionsdialog {
    Q_OBJECT
public:
    // `fensterNeuZeichnen(n)` asks window n + 1 to redraw if it is open.
    CAusgoptspektrum(std::array<Ausgabeoptionen, 4>& optionen, std::function<void(int fenster)> fensterNeuZeichnen,
                     QWidget* eltern = nullptr);

    // fensterwahl: 1 window 3, 0 window 4.

protected:
    void laden() override;
    bool lesen() override;
    QString pruefen() const override;
    void schreiben() override;

private:
    // Low-pass and analytic views exist only for the band-pass signals S
    // and R; any other spectrum is shown "normal".
    void darstellungIFreigeben();

    QButtonGroup* darstellungI_ = nullptr;
    QButtonGroup* darstellungII_ = nullptr;
};

} // namespace signalwerk
