// The Bessel-function window: J0 to J4 of the first kind over the argument
// eta from 0 to 10, the line amplitudes of an FM or PM signal with the
// modulation index eta. Its picture depends on no parameter set.
#pragma once

#include <QColor>
#include <array>
#include <span>

#include "core/simulation.h"
#include "plots/Kindfenster.h"
#include "plots/Plotanzeige.h"
#include "plots/layout/kurvenskala.h"

namespace signalwerk {

// Bessel functions of the first kind, single-precision argument and result.
// J0 and J1: rational approximation below 8, asymptotic expansion from 8 on.
float berechneBesselJ0(float x);
float berechneBesselJ1(float x);
// Jn for n >= 2: upward recurrence from J0 and J1 where |x| > n, Miller's
// downward recurrence otherwise.
float berechneBesselJn(int n, float x);

// The table the window draws and the cursor reads: BESSELPUNKTE values of
// eta, 0 to about 20.5 in steps of BESSELSCHRITT (kurvenskala.h), and J0 to
// J4 at each.
inline constexpr int BESSELFUNKTIONEN = 5;

struct Besseltabelle {
    std::array<float, BESSELPUNKTE> eta{};
    std::array<std::array<float, BESSELPUNKTE>, BESSELFUNKTIONEN> J{};
};

void berechneBesseltabelle(Besseltabelle& tabelle);

// The colour of Jk (k = 0..4): red, blue, green, purple, blue-green.
QColor besselfarbe(int k);

// The fixed record of the Bessel window: eta 0 to 10, ordinate -1 to 1,
// cursor on.
Ausgabeoptionen besselfensterOptionen();

// Draws one function as a polyline in the logical coordinates of
// abbildungZeit (eta = abszisseMax at x = ZEITACHSE_ENDE). Returns the number
// of points drawn (0 when the record has no usable scale).
int zeichneBesselkurve(Zeichenflaeche& f, const Ausgabeoptionen& o, std::span<const float, BESSELPUNKTE> eta,
                       std::span<const float, BESSELPUNKTE> J, QColor farbe);

// The drawing area of the Bessel window, with its own record and table.
class Besselanzeige : public Plotanzeige {
    Q_OBJECT
public:
    explicit Besselanzeige(Rahmenzugriff& rahmen, QWidget* eltern = nullptr);

    Ausgabeoptionen& optionen() override { return optionen_; }
    const Besseltabelle& tabelle() const { return tabelle_; }

protected:
    void zeichnePlot(Zeichenflaeche& f) override;
    int bewegeCursor(Cursorereignis ereignis, int taste) override;
    bool fokusverlustStopptCursor() const override { return true; }

private:
    Ausgabeoptionen optionen_;
    Besseltabelle tabelle_;
};

class CBessel : public CKindfenster {
    Q_OBJECT
public:
    CBessel(Fenstertabelle& t, Rahmenzugriff& r);
    Besselanzeige* anzeige() const;
};

} // namespace signalwerk
