// What the option dialogs of the phasor window 5 and the locus window 6
// share: the largest magnitude, the animation speed with its slider, the
// trace and the time-trace panes.
#pragma once

#include <functional>

class QGridLayout;

#include "core/optionen.h"
#include "dialogs/basis/Optionsdialog.h"

namespace signalwerk {

class Komplexoptionsdialog : public Optionsdialog {
    Q_OBJECT
public:
    // The ids of the shared controls.
    struct Elemente {
        int maxBetrag, geschwindigkeit, regler, spur, zeitverlauf;
    };

protected:
    // `fenster` (window 5 or 6) is the window that `neuZeichnen` is asked
    // to redraw after OK, by its index.
    // `titel` replaces the template title "Komplexes Signal" on opening.
    Komplexoptionsdialog(QWidget* eltern, const char* titel, Elemente elemente, Komplexoptionen& satz,
                          std::function<void(int)> neuZeichnen, Fensterart fenster);

    // The shared controls from the top: magnitude, speed field and slider,
    // trace; the dialog adds its own below them. The slider shows every
    // position in the speed field at once.
    QGridLayout* gemeinsameElemente(int betragText, int tempoText);

    void laden() override;
    bool lesen() override;
    QString pruefen() const override;
    void schreiben() override;
    // The fields of one dialog only, around the shared ones.
    virtual void zusatzLaden() {}
    virtual void zusatzLesen() {}
    virtual void zusatzSchreiben() {}

    Komplexoptionen& satz_;
    Komplexoptionen arbeit_;

private:
    QString titel_;
    Elemente elemente_;
    std::function<void(int)> neuZeichnen_;
    int fenster_;
};

} // namespace signalwerk
