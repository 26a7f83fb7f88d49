// Spectrum windows 3 and 4: the line spectrum of one chain signal (Q, S, R,
// V or V - Q) for every active parameter set, as stems over the frequency
// axis, in one diagram or, with both sets active, in two stacked diagrams
// (set 1 blue above, set 2 red below). "Darstellung II" chooses complex
// values in perspective, magnitude, real or imaginary part; "Darstellung I"
// shows S and R also as equivalent low-pass or analytic spectrum. Two push
// buttons in the lower right corner open the Bessel window and show the
// power and distortion factors of the shown signal.
#pragma once

#include <QString>
#include <utility>

#include "core/simulation.h"
#include "plots/Kindfenster.h"
#include "plots/Plotanzeige.h"
#include "plots/layout/spektrumlayout.h"

class QPushButton;

namespace signalwerk {

// Command ids of the two buttons, also their object names.
inline constexpr int KNOPF_BESSEL = 20;
inline constexpr int KNOPF_WERTE = 21;

// The title of spectrum window 3 or 4 for its record; empty where the record
// names no title (signalwahl outside 0..4, or darstellungII outside 0..3
// without a low-pass or analytic view of S or R): the title then stays.
QString spektrumtitel(int fensternummer, const Ausgabeoptionen& o);

// S or R with "äquiv.TP": drawn from the two low-pass halves.
bool tiefpassdarstellung(const Ausgabeoptionen& o);

// The one buffer a record shows (Q, S, R, V, V - Q, or the analytic S or R);
// for "äquiv.TP" of S and R the normal S or R (the cursor and the drawing use
// the halves instead). A darstellungI other than 1 or 2 shows the normal
// buffer. nullptr for a signalwahl that names no signal.
const Linienspektrum* gewaehltesSpektrum(const Signalsatz& s, int signalwahl, int darstellungI);

// The plus and minus half of the equivalent low-pass spectrum of S
// (signalwahl 1) or R (otherwise).
std::pair<const Linienspektrum*, const Linienspektrum*> tiefpasshaelften(const Signalsatz& s, int signalwahl);

// --- Line drawing, in the logical coordinates of abbildungMitte -----------------
// Each routine takes the record by value; it draws nothing when the record's
// frequency or ordinate range has no usable scale.

// One spectrum in the single-diagram layout, in the colour of set 2 if set 2
// is active, else of set 1. With darstellungI 0 every line is mirrored,
// conjugated, to the negative frequency.
void zeichneSpektrum(Zeichenflaeche& f, Ausgabeoptionen o, const Linienspektrum& spektrum, bool aktiv2);
// Set 1's spectrum on the upper diagram, set 2's on the lower one.
void zeichneSpektrenDoppelt(Zeichenflaeche& f, Ausgabeoptionen o, const Linienspektrum& satz1,
                            const Linienspektrum& satz2);
// The equivalent low-pass spectrum from its halves: plus half at +f, minus
// half at -f with its imaginary part negated back.
void zeichneTiefpass(Zeichenflaeche& f, Ausgabeoptionen o, const Linienspektrum& plus, const Linienspektrum& minus,
                     bool aktiv2);
void zeichneTiefpassDoppelt(Zeichenflaeche& f, Ausgabeoptionen o, const Linienspektrum& plus1,
                            const Linienspektrum& minus1, const Linienspektrum& plus2, const Linienspektrum& minus2);

// The drawing area of spectrum window 3 or 4, with the buttons "Bessel" and
// "Werte" in its lower right corner.
class Spektrumanzeige : public Plotanzeige {
    Q_OBJECT
public:
    Spektrumanzeige(Rahmenzugriff& rahmen, Fensterart fenster, QWidget* eltern = nullptr);

    Fensterart fenster() const { return fenster_; }
    Ausgabeoptionen& optionen() override;
    Datentabelle daten() override;
    bool hatDaten() const override { return true; }

    QPushButton* besselknopf() const { return besselknopf_; }
    QPushButton* werteknopf() const { return werteknopf_; }

    // The buttons' commands.
    void besselZeigen();
    void werteZeigen();

protected:
    void zeichnePlot(Zeichenflaeche& f) override;
    int bewegeCursor(Cursorereignis ereignis, int taste) override;
    std::optional<Cursorablesung> ablesung() override;
    std::optional<Cursorablesung> ablesungBei(int index) override;
    double indizesProPixel() override;
    void zeichneBezug(Zeichenflaeche& f, const Cursorablesung& bezug) override;
    void zeigeDifferenzen(const Cursorablesung& mess, const Cursorablesung& bezug) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    std::optional<Fensterart> optionsfenster() const override { return fenster_; }

private:
    // Both buttons to the lower right corner of the client area.
    void knoepfeSetzen();
    // The lines the cursor reads in the display chosen now; none where the
    // record names no signal.
    std::optional<Linienhaelften> linienhaelften();

    Fensterart fenster_;
    QPushButton* besselknopf_ = nullptr;
    QPushButton* werteknopf_ = nullptr;
};

class CSpektrum1 : public CKindfenster {
    Q_OBJECT
public:
    CSpektrum1(Fenstertabelle& t, Rahmenzugriff& r);
    Spektrumanzeige* anzeige() const;
};

class CSpektrum2 : public CKindfenster {
    Q_OBJECT
public:
    CSpektrum2(Fenstertabelle& t, Rahmenzugriff& r);
    Spektrumanzeige* anzeige() const;
};

} // namespace signalwerk
