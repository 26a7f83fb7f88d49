// What the option dialogs of the time windows (1, 2) and of the spectrum
// windows (3, 4) share: one dialog for a pair of windows, a selector for the
// window the next opening edits, the signal choice, the measurement cursor
// and the scales.
#pragma once

#include <QButtonGroup>

#include <array>
#include <functional>

#include "core/optionen.h"
#include "dialogs/basis/Optionsdialog.h"

namespace signalwerk {

class Ausgabeoptionsdialog : public Optionsdialog {
    Q_OBJECT
public:
    // Which window of the pair the next opening edits: 1 the first, 0 the
    // second.
    int fensterwahl = 1;

protected:
    // `erstesFenster`: the pair's first window.
    Ausgabeoptionsdialog(QWidget* eltern, const char* schluesselwort, std::array<Ausgabeoptionen, 4>& optionen,
                          std::function<void(int)> fensterNeuZeichnen, Fensterart erstesFenster);

    int fenster() const { return fensterwahl == 1 ? erstesFenster_ : erstesFenster_ + 1; }
    // Writes the fields both dialogs edit into the selected record, which
    // it returns; the cursor state and the reserve fields stay as the
    // window and the settings file left them.
    Ausgabeoptionen& gemeinsameSchreiben();
    void neuZeichnen(int fenster) const;

    std::array<Ausgabeoptionen, 4>& optionen_;
    Ausgabeoptionen arbeit_;
    QButtonGroup* signalwahl_ = nullptr;

private:
    std::function<void(int)> fensterNeuZeichnen_;
    int erstesFenster_;
};

} // namespace signalwerk
