// Undo and redo of every parameter change. A change is recorded as the
// state before and after it: the parameter records of both sets (the
// dialogs keep their values there) and the display options. Undo writes
// back each value that differs between the two and leaves every other,
// also in the same record, so a later change elsewhere survives; it never
// opens or closes a window.
#pragma once

#include <QString>
#include <QUndoStack>

#include <array>
#include <functional>

#include "core/optionen.h"
#include "core/satzteile.h"
#include "core/simulation.h"

namespace signalwerk {

class CMainFrame;

// What a parameter change can touch. Comparing two pictures leaves out the
// change flags and the cursor's run-time state (0 here): they say nothing
// about the values. Writing a set back raises all its flags, so that the
// next paint recomputes it.
struct Zustandsbild {
    // The records jedesTeil visits, by their names in Parametersatz.
    struct Satzwerte {
        std::int32_t aktiv = 0;
        std::int32_t quellenart = 0;
        Koeffizientensatz koeffizienten;
        Modulatorsatz modulator, amModulator, fmModulator, pmModulator;
        std::int32_t kanalart = 0;
        Bandpasssatz bandbegrenzung, gaussbandpass;
        Phasenverzerrungssatz phasenverzerrung;
        Demodulatorsatz demodulator, amDemodulator, fmDemodulator, pmDemodulator;
    };
    std::array<Satzwerte, 2> saetze;
    std::array<Ausgabeoptionen, 4> ausgabe;
    std::array<Komplexoptionen, 2> komplex;
    Ortsverlaufsachsen ortsachsen;
};
static_assert(GLIEDERZAHL<Zustandsbild::Satzwerte> == SATZTEILE,
              "Zustandsbild::Satzwerte hält genau die Teile, die jedesTeil besucht");

Zustandsbild aufnahme(CMainFrame& rahmen);
bool gleich(const Zustandsbild& a, const Zustandsbild& b);
// Writes the values of `ziel` that differ from `anderes` into the frame,
// value by value, and raises every change flag of a set it writes.
void zurueckschreiben(CMainFrame& rahmen, const Zustandsbild& ziel, const Zustandsbild& anderes);

class Aenderungsprotokoll {
public:
    explicit Aenderungsprotokoll(CMainFrame& rahmen);

    QUndoStack& stapel() { return stapel_; }

    // A change under `name` starts and ends; nested ones belong to the
    // outermost. At its end, when anything differs, one undo step is
    // pushed. A step is its own name in the menu ("Rückgängig: name").
    void beginne(const QString& name);
    void beende();
    // Renames the change under way (a dialog that ran inside a command
    // names it better than the command).
    void benenne(const QString& name);
    void erfasse(const QString& name, const std::function<void()>& aenderung);
    bool laeuft() const { return tiefe_ > 0; }

    // Runs after every undo, redo and recorded change.
    std::function<void()> nachAenderung;

private:
    CMainFrame& rahmen_;
    QUndoStack stapel_;
    int tiefe_ = 0;
    QString name_;
    Zustandsbild vorher_;
};

} // namespace signalwerk
