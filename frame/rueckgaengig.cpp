#include "frame/rueckgaengig.h"

#include <QUndoCommand>

#include <cstring>
#include <type_traits>

#include "frame/MainFrm.h"

namespace signalwerk {

namespace {

// Applies `f` to each pair of matching parts of a set and its picture: the
// one list that reading, writing and comparing share.
template <class A, class B, class F>
void jedesTeil(A& satz, B& bild, F f) {
    f(satz.aktiv, bild.aktiv);
    f(satz.quellenart, bild.quellenart);
    f(satz.koeffizienten, bild.koeffizienten);
    f(satz.modulator, bild.modulator);
    f(satz.amModulator, bild.amModulator);
    f(satz.fmModulator, bild.fmModulator);
    f(satz.pmModulator, bild.pmModulator);
    f(satz.kanalart, bild.kanalart);
    f(satz.bandbegrenzung, bild.bandbegrenzung);
    f(satz.gaussbandpass, bild.gaussbandpass);
    f(satz.phasenverzerrung, bild.phasenverzerrung);
    f(satz.demodulator, bild.demodulator);
    f(satz.amDemodulator, bild.amDemodulator);
    f(satz.fmDemodulator, bild.fmDemodulator);
    f(satz.pmDemodulator, bild.pmDemodulator);
}

// A change flag says nothing about the values.
template <class T>
T ohneFlag(T teil) {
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

bool gleich(const Zustandsbild::Satzwerte& a, const Zustandsbild::Satzwerte& b) {
    bool g = true;
    jedesTeil(a, b, [&g](const auto& x, const auto& y) { g = g && bitgleich(ohneFlag(x), ohneFlag(y)); });
    return g;
}

template <class T, std::size_t N>
bool alleGleich(const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!bitgleich(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

template <class T>
void schreibeWoVerschieden(T& ziel, const T& wert, const T& anderes) {
    if (!bitgleich(wert, anderes)) {
        ziel = wert;
    }
}

// One undo step: the states before and after. Pushing it finds the change
// already made, so its first redo does nothing.
class Parameteraenderung : public QUndoCommand {
public:
    Parameteraenderung(CMainFrame& rahmen, Aenderungsprotokoll& protokoll, const QString& name,
                       const Zustandsbild& vorher, const Zustandsbild& nachher)
        : QUndoCommand(name), rahmen_(rahmen), protokoll_(protokoll), vorher_(vorher), nachher_(nachher) {}

    void undo() override { anwenden(vorher_, nachher_); }
    void redo() override {
        if (erstesMal_) {
            erstesMal_ = false;
            return;
        }
        anwenden(nachher_, vorher_);
    }

private:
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

Zustandsbild aufnahme(CMainFrame& rahmen) {
    Zustandsbild bild;
    for (int n = 0; n < 2; ++n) {
        jedesTeil(rahmen.saetze()[n], bild.saetze[n], [](const auto& teil, auto& kopie) { kopie = teil; });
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

bool gleich(const Zustandsbild& a, const Zustandsbild& b) {
    return gleich(a.saetze[0], b.saetze[0]) && gleich(a.saetze[1], b.saetze[1]) && alleGleich(a.ausgabe, b.ausgabe) &&
           alleGleich(a.komplex, b.komplex) && bitgleich(a.ortsachsen, b.ortsachsen);
}

void zurueckschreiben(CMainFrame& rahmen, const Zustandsbild& ziel, const Zustandsbild& anderes) {
    for (int n = 0; n < 2; ++n) {
        if (gleich(ziel.saetze[n], anderes.saetze[n])) {
            continue;
        }
        Parametersatz& satz = rahmen.saetze()[n];
        jedesTeil(satz, ziel.saetze[n], [](auto& teil, const auto& wert) { teil = wert; });
        alleFlagsSetzen(satz);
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
    if (tiefe_++ == 0) {
        name_ = name;
        vorher_ = aufnahme(rahmen_);
    }
}

void Aenderungsprotokoll::benenne(const QString& name) {
    if (tiefe_ > 0 && !name.isEmpty()) {
        name_ = name;
    }
}

void Aenderungsprotokoll::beende() {
    if (tiefe_ == 0 || --tiefe_ > 0) {
        return;
    }
    const Zustandsbild nachher = aufnahme(rahmen_);
    if (!gleich(vorher_, nachher)) {
        stapel_.push(new Parameteraenderung(rahmen_, *this, name_, vorher_, nachher));
    }
    if (nachAenderung) {
        nachAenderung();
    }
}

void Aenderungsprotokoll::erfasse(const QString& name, const std::function<void()>& aenderung) {
    beginne(name);
    aenderung();
    beende();
}

} // namespace signalwerk
