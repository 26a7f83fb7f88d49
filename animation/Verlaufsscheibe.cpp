#include "animation/Verlaufsscheibe.h"

#include "animation/Komplexfenster.h"
#include "animation/layout/zeigerbild.h"
#include "plots/Achse1.h"

namespace signalwerk {

namespace {

constexpr int AUSDEHNUNG = 10000;
// Window 6's trace runs to 16000 and its time axis to 17000, right of an
// origin at 15 % of the pane: the wider extent leaves room beside the last
// label ("2.0") and "[t in ms]" in a pane narrower than it is high.
constexpr int ORT_AUSDEHNUNG = 11000;
constexpr int ZEIGER_SCHRITT_Y = -17; // window 5: tick 1000 at -17000, the 0.2 ms label
constexpr int ORT_SCHRITT_X = 16;     // window 6: tick 1000 at 16000
// Runs kept for a picture export; older ones lie under the newer anyway.
constexpr std::size_t GEMERKTE_LAEUFE = 4;

} // namespace

Verlaufsscheibe::Verlaufsscheibe(Komplexfenster& fenster, Satz satz)
    : ZeichenflaechenWidget(&fenster), fenster_(fenster), satz_(satz) {
    hide(); // until the layout places it
}

bool Verlaufsscheibe::zeiger() const { return fenster_.art() == Fensterart::Zeigerdiagramm; }

void Verlaufsscheibe::bilde(Zeichenflaeche& f) const {
    if (zeiger())
        abbildungOben(f, size(), AUSDEHNUNG, AUSDEHNUNG);
    else
        abbildungLinks(f, size(), ORT_AUSDEHNUNG, ORT_AUSDEHNUNG);
}

// The trace point of tick k for the value the diagram handed on last.
QPoint Verlaufsscheibe::punkt(int k) const {
    const int wert = zeigerLogisch(fenster_.zustand().wert(satz_), maxBetrag_);
    return zeiger() ? QPoint(wert, ZEIGER_SCHRITT_Y * k) : QPoint(ORT_SCHRITT_X * k, wert);
}

void Verlaufsscheibe::zeichne(Zeichenflaeche& f) {
    maxBetrag_ = fenster_.optionen().maxBetrag;
    zeichneAchsen(f);
    letzterPunkt_ = punkt(0);
    laeufe_.assign(1, {letzterPunkt_});
}

void Verlaufsscheibe::zeichneStand(Zeichenflaeche& f) const {
    zeichneAchsen(f);
    bilde(f);
    f.waehleStift(spurstift());
    for (const std::vector<QPoint>& lauf : laeufe_)
        f.linienzug(lauf);
}

Stift Verlaufsscheibe::spurstift() const {
    const QColor farbe = qfarbe(satzfarbe(satz_));
    const int breite = zeiger() ? 1 : (satz_ == Satz::Eins ? 5 : 3);
    return Stift{farbe, breite, Linienart::Durchgezogen};
}

void Verlaufsscheibe::zeichneAchsen(Zeichenflaeche& f) const {
    const Komplexoptionen o = fenster_.optionen();
    bilde(f);
    if (zeiger()) {
        achsenZeigerZeit(f, o);
    } else {
        achsenOrtZeit(f, fenster_.rahmen().ortsverlaufsachsen());
        // The second trace shares the first one's label while both are shown.
        if (o.zeitverlauf != 0 && (satz_ == Satz::Eins || !fenster_.aktiv(Satz::Eins))) {
            Auswahlsicherung sicherung(f);
            f.setzeClientpixel();
            f.setzeTextausrichtung(HAusrichtung::Links, VAusrichtung::Unten);
            f.text(static_cast<int>(0.2 * width()), static_cast<int>(0.1 * height()),
                   o.betragPhase != 0 ? QStringLiteral("Phasenverlauf") : QStringLiteral("Betrag"));
        }
    }
}

void Verlaufsscheibe::takt(int k) {
    if (k == 0) {
        letzterPunkt_ = punkt(0);
        if (!laeufe_.empty() && laeufe_.back().size() <= 1)
            laeufe_.pop_back(); // nothing drawn since the last start
        if (laeufe_.size() >= GEMERKTE_LAEUFE)
            laeufe_.erase(laeufe_.begin());
        laeufe_.push_back({letzterPunkt_});
        return;
    }
    if (k < 1 || k > TAKTE_JE_LAUF)
        return;
    const QPoint neu = punkt(k);
    {
        Direktzeichnung d(*this);
        Zeichenflaeche& f = d.flaeche();
        bilde(f);
        f.waehleStift(spurstift());
        f.linie(letzterPunkt_, neu);
    }
    letzterPunkt_ = neu;
    if (laeufe_.empty())
        laeufe_.push_back({});
    laeufe_.back().push_back(neu);
}

} // namespace signalwerk
