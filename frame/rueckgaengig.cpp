/*
 * Records parameter changes for undo and redo as before-and-after pictures of the frame's two
 * parameter sets and display options. Aenderungsprotokoll counts how deeply changes are nested:
 * the outermost beginne takes the "before" picture, and the matching beende takes the "after"
 * picture. Only when the two differ bit for bit, with change flags and cursor state left out, does
 * it push one Parameteraenderung onto its QUndoStack. Undo and redo both go through
 * zurueckschreiben, which writes only the 32-bit fields that differ between the two pictures, then
 * refresh every window and call nachAenderung.
 */
#include "frame/rueckgaengig.h"

#include <QUndoCommand>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/satzteile.h"
#include "frame/MainFrm.h"

namespace signalwerk {

namespace {

// A change flag says nothing about the values.
template <class T>
T ohneFlag(T teil) {
    // The requires-expression compiles the reset only for records that have a geaendert member;
    // any other type comes back unchanged, and because `teil` is a copy, the caller's record keeps
    // its flag.
    if constexpr (requires { teil.geaendert; }) {
        teil.geaendert = 0;
    }
    return teil;
}

// Bit for bit: the records are 32-bit fields without gaps, and -0 differs
// from 0 as a student's entry may.
template <class T>
bool bitgleich(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// jedesTeil visits the parts pairwise and the lambda cannot stop it, so `g` only latches to false
// at the first differing part while the remaining parts are still visited.
bool gleich(const Zustandsbild::Satzwerte& a, const Zustandsbild::Satzwerte& b) {
    bool g = true;
    jedesTeil([&g](const auto& x, const auto& y) { g = g && bitgleich(ohneFlag(x), ohneFlag(y)); }, a, b);
    return g;
}

// Stops at the first element that differs, and is true for N == 0.
template <class T, std::size_t N>
bool alleGleich(const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!bitgleich(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

// Writes into `ziel` each 32-bit field in which `wert` and `anderes`
// differ, and no other: a step puts back only the values its change
// changed, so a later change of another value in the same record stays.
// The change flag is never written. Whether anything was written.
template <class T>
bool schreibeWoVerschieden(T& ziel, const T& wert, const T& anderes) {
    // T must be a whole number of 32-bit words for the bit_cast to Felder to compile. Example: neu
    // {1,5}, alt {1,3}, ziel {2,3} gives ziel {2,5}; field 0 keeps the later 2 because this step
    // did not change it. Both sides have their flag zeroed, so the flag field never differs and
    // keeps ziel's own value.
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    using Felder = std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)>;
    const auto neu = std::bit_cast<Felder>(ohneFlag(wert));
    const auto alt = std::bit_cast<Felder>(ohneFlag(anderes));
    auto jetzt = std::bit_cast<Felder>(ziel);
    bool geschrieben = false;
    for (std::size_t i = 0; i < jetzt.size(); ++i) {
        if (neu[i] != alt[i]) {
            jetzt[i] = neu[i];
            geschrieben = true;
        }
    }
    ziel = std::bit_cast<T>(jetzt);
    return geschrieben;
}

// One undo step: the states before and after. Pushing it finds the change
// already made, so its first redo does nothing.
class Parameteraenderung : public QUndoCommand {
public:
    // The two pictures are stored by value; the frame and the protokoll are held by reference, and
    // the stack that owns the command is a member of that protokoll.
    Parameteraenderung(CMainFrame& rahmen, Aenderungsprotokoll& protokoll, const QString& name,
                       const Zustandsbild& vorher, const Zustandsbild& nachher)
        : QUndoCommand(name), rahmen_(rahmen), protokoll_(protokoll), vorher_(vorher), nachher_(nachher) {}

    void undo() override { anwenden(vorher_, nachher_); }
    // QUndoStack::push calls redo once, and by then the change is already in the frame, so that
    // call is skipped; every later redo writes the "after" values where they differ from the
    // "before" ones.
    void redo() override {
        if (erstesMal_) {
            erstesMal_ = false;
            return;
        }
        anwenden(nachher_, vorher_);
    }

private:
    // Values are written before the windows refresh, so the repaint sees them, and nachAenderung
    // runs last, on the finished state.
    void anwenden(const Zustandsbild& ziel, const Zustandsbild& anderes) {
        zurueckschreiben(rahmen_, ziel, anderes);
        rahmen_.alleFensterAktualisieren();
        if (protokoll_.nachAenderung) {
            protokoll_.nachAenderung();
        }
    }

    CMainFrame& rahmen_;
    Aenderungsprotokoll& protokoll_;
    Zustandsbild vorher_, nachher_;
    bool erstesMal_ = true;
};

} // namespace

// Copies both sets part by part into the picture, then zeroes cursorSichtbar in the copies only,
// so that showing or hiding the cursor never counts as a change.
Zustandsbild aufnahme(CMainFrame& rahmen) {
    Zustandsbild bild;
    for (int n = 0; n < 2; ++n) {
        jedesTeil([](const auto& teil, auto& kopie) { kopie = teil; }, rahmen.saetze()[n], bild.saetze[n]);
    }
    bild.ausgabe = rahmen.ausgabeoptionen();
    for (Ausgabeoptionen& o : bild.ausgabe) {
        o.cursorSichtbar = 0;
    }
    bild.komplex = rahmen.komplexoptionen();
    bild.ortsachsen = rahmen.ortsverlaufsachsen();
    bild.ortsachsen.cursorSichtbar = 0;
    return bild;
}

// Short-circuits at the first group that differs.
bool gleich(const Zustandsbild& a, const Zustandsbild& b) {
    return gleich(a.saetze[0], b.saetze[0]) && gleich(a.saetze[1], b.saetze[1]) && alleGleich(a.ausgabe, b.ausgabe) &&
           alleGleich(a.komplex, b.komplex) && bitgleich(a.ortsachsen, b.ortsachsen);
}

// The frame's arrays are indexed by the picture's sizes, 4 display options and 2 complex options.
void zurueckschreiben(CMainFrame& rahmen, const Zustandsbild& ziel, const Zustandsbild& anderes) {
    for (int n = 0; n < 2; ++n) {
        Parametersatz& satz = rahmen.saetze()[n];
        bool geschrieben = false;
        jedesTeil(
            [&geschrieben](auto& teil, const auto& wert, const auto& anders) {
                // The call stands left of `||` so it runs for every part even after an earlier
                // part was written; the reverse order would skip the writes.
                geschrieben = schreibeWoVerschieden(teil, wert, anders) || geschrieben;
            },
            satz, ziel.saetze[n], anderes.saetze[n]);
        // Only parameter sets get their flags raised, so the next paint recomputes them; the
        // display options have no flags to raise.
        if (geschrieben) {
            alleFlagsSetzen(satz);
        }
    }
    for (std::size_t i = 0; i < ziel.ausgabe.size(); ++i) {
        schreibeWoVerschieden(rahmen.ausgabeoptionen()[i], ziel.ausgabe[i], anderes.ausgabe[i]);
    }
    for (std::size_t i = 0; i < ziel.komplex.size(); ++i) {
        schreibeWoVerschieden(rahmen.komplexoptionen()[i], ziel.komplex[i], anderes.komplex[i]);
    }
    schreibeWoVerschieden(rahmen.ortsverlaufsachsen(), ziel.ortsachsen, anderes.ortsachsen);
}

Aenderungsprotokoll::Aenderungsprotokoll(CMainFrame& rahmen) : rahmen_(rahmen) {}

void Aenderungsprotokoll::beginne(const QString& name) {
    // Post-increment: only the call that moves the depth from 0 to 1 sets the name and takes the
    // "before" picture, and nested calls only deepen it.
    if (tiefe_++ == 0) {
        name_ = name;
        vorher_ = aufnahme(rahmen_);
    }
}

void Aenderungsprotokoll::benenne(const QString& name) {
    // Ignored outside a change and for an empty name, so the name set by beginne stays.
    if (tiefe_ > 0 && !name.isEmpty()) {
        name_ = name;
    }
}

void Aenderungsprotokoll::beende() {
    // A beende with no open change does nothing, and an inner one only lowers the depth.
    if (tiefe_ == 0 || --tiefe_ > 0) {
        return;
    }
    const Zustandsbild nachher = aufnahme(rahmen_);
    if (!gleich(vorher_, nachher)) {
        // The stack takes ownership of the command, and its push-time redo is the skipped first
        // one.
        stapel_.push(new Parameteraenderung(rahmen_, *this, name_, vorher_, nachher));
    }
    // Runs even when nothing differed and no step was pushed.
    if (nachAenderung) {
        nachAenderung();
    }
}

// Any beginne/beende pair inside `aenderung` nests into this change, so the whole call becomes at
// most one undo step.
void Aenderungsprotokoll::erfasse(const QString& name, const std::function<void()>& aenderung) {
    beginne(name);
    aenderung();
    beende();
}

} // namespace signalwerk
