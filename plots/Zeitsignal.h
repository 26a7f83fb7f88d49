// Time-signal windows 1 and 2: one chosen signal of the transmission chain
// over time, for every active parameter set at once (set 1 blue, set 2 red
// over it), with the measurement cursor on the samples.
#pragma once

#include <QString>
#include <span>

#include "core/simulation.h"
#include "plots/Kindfenster.h"
#include "plots/Plotanzeige.h"
#include "plots/layout/kurvenskala.h"

namespace signalwerk {

// The title of time window 1 or 2 for the signal choice; empty for a choice
// that names no signal (the title then stays as it is).
QString zeitsignaltitel(int fensternummer, int signalwahl);

// The buffer a signal choice shows (q, s, r, v, v - q); nullptr for a
// choice that names no signal.
const Abtastsignal* gewaehltesZeitsignal(const Signalsatz& signale, int signalwahl);

// Draws one sampled signal as a polyline in the colour of parameter set
// `satz`, in the logical coordinates of abbildungZeit (kurvenskala.h:
// ZEIT_AUSDEHNUNG_X by ZEIT_AUSDEHNUNG_Y, the time raster's samples up to
// abszisseMax ms). Returns the number of points drawn (0 when the record
// has no usable scale).
int zeichneZeitverlauf(Zeichenflaeche& f, const Ausgabeoptionen& o, std::span<const float, ZEITPUNKTE> t,
                       std::span<const float, ZEITPUNKTE> wert, Satz satz);

// The readout of the differences to the reference cursor in a time window
// drawn on `f`: below the measurement readout, moved down off any label of
// the axes it would cover.
Cursoranzeige zeitdifferenzenanzeige(Zeichenflaeche& f, const Ausgabeoptionen& o, const Differenzanzeige& d,
                                     bool aktiv1);

// The drawing area of time window 1 or 2.
class Zeitsignalanzeige : public Plotanzeige {
    Q_OBJECT
public:
    Zeitsignalanzeige(Rahmenzugriff& rahmen, Fensterart fenster, QWidget* eltern = nullptr);

    Fensterart fenster() const { return fenster_; }
    Ausgabeoptionen& optionen() override;
    Datentabelle daten() override;
    bool hatDaten() const override { return true; }

protected:
    void zeichnePlot(Zeichenflaeche& f) override;
    int bewegeCursor(Cursorereignis ereignis, int taste) override;
    std::optional<Cursorablesung> ablesung() override;
    std::optional<Cursorablesung> ablesungBei(int index) override;
    double indizesProPixel() override;
    void zeichneBezug(Zeichenflaeche& f, const Cursorablesung& bezug) override;
    void zeigeDifferenzen(const Cursorablesung& mess, const Cursorablesung& bezug) override;
    bool nurPfeiltasten() const override { return true; }
    std::optional<Fensterart> optionsfenster() const override { return fenster_; }

private:
    Fensterart fenster_;
};

class CZeitsignal1 : public CKindfenster {
    Q_OBJECT
public:
    CZeitsignal1(Fenstertabelle& t, Rahmenzugriff& r);
    Zeitsignalanzeige* anzeige() const;
};

class CZeitsignal2 : public CKindfenster {
    Q_OBJECT
public:
    CZeitsignal2(Fenstertabelle& t, Rahmenzugriff& r);
    Zeitsignalanzeige* anzeige() const;
};

} // namespace signalwerk
