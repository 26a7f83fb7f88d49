// The display options of the time-signal windows 1 and 2: which signal,
// the measurement cursor, and the scales.
#pragma once

#include <QButtonGroup>

#include <array>
#include <functional>

#include "core/optionen.h"
#include "dialogs/Optionsdialog.h"

namespace signalwerk {

class CAusgoptzeit : public COptionsdialog {
    Q_OBJECT
public:
    // `fensterNeuZeichnen(n)` asks window n + 1 to redraw if it is open.
    CAusgoptzeit(std::array<Ausgabeoptionen, 4>& optionen, std::function<void(int fenster)> fensterNeuZeichnen,
                 QWidget* eltern = nullptr);

    // Which window the next opening edits: 1 window 1, 0 window 2.
    int fensterwahl = 1;

protected:
    void laden() override;
    bool lesen() override;
    QString pruefen() const override;
    void schreiben() override;

private:
    int fenster() const { return fensterwahl == 1 ? ZEITFENSTER_1 : ZEITFENSTER_2; }

    std::array<Ausgabeoptionen, 4>& optionen_;
    std::function<void(int)> fensterNeuZeichnen_;
    Ausgabeoptionen arbeit_;
    QButtonGroup* signalwahl_ = nullptr;
};

} // namespace signalwerk
