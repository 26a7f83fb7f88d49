// The options of the locus window 6; they also scale the ordinate of its
// trace panes.
#pragma once

#include <QButtonGroup>

#include <array>
#include <functional>

#include "dialogs/basis/Komplexoptionsdialog.h"

namespace signalwerk {

class CDlgOrt : public Komplexoptionsdialog {
    Q_OBJECT
public:
    // Edits `komplexoptionen[1]` and the ordinate of `achsen`;
    // `fensterNeuZeichnen(5)` asks window 6 to redraw if it is open.
    CDlgOrt(std::array<Komplexoptionen, 2>& komplexoptionen, Ortsverlaufsachsen& achsen,
            std::function<void(int fenster)> fensterNeuZeichnen, QWidget* eltern = nullptr);

protected:
    void zusatzLaden() override;
    void zusatzLesen() override;
    void zusatzSchreiben() override;

private:
    Ortsverlaufsachsen& achsen_;
    QButtonGroup* betragPhase_ = nullptr;
};

} // namespace signalwerk
