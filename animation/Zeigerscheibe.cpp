#include "animation/Zeigerscheibe.h"

#include <QTimerEvent>

#include "animation/Komplexfenster.h"
#include "plots/Achse1.h"

namespace signalwerk {

namespace {

constexpr int BILD_AUSDEHNUNG = 10000; // window extent of the Re/Im plane, both ways

struct Knopfangabe {
    Knopf knopf;
    const char* text;
    int id;      // command id of the button
    int idOrt3;  // its id on the locus pane of set 2
};
// Stacked from the top left in this order.
constexpr std::array<Knopfangabe, 4> KNOEPFE = {{
    {Knopf::Reset, "Reset", 107, 183},
    {Knopf::Start, "Start", 102, 185},
    {Knopf::Stop, "Stop", 103, 186},
    {Knopf::Step, "Step", 104, 184},
}};
constexpr int KNOPFBREITE = 55;
constexpr int KNOPFHOEHE = 25;

// "t= " stands at this share of the width; the number 3, "ms" 9 average
// character widths to its right.
constexpr double ANZEIGE_ZEIGER = 0.625;
constexpr double ANZEIGE_ORT = 10.0 / 17.0;

// The readout "t= ... ms": a cell of 18 client pixels, smoothed, on its
// opaque white cell; as large as the overview's texts, and twice the image
// pixels on a screen of twice the density.
Schrift anzeigeschrift() { return Schrift{18, 400, false, {}, true}; }

} // namespace

Zeigerscheibe::Zeigerscheibe(Komplexfenster& fenster, Satz satz)
    : ZeichenflaechenWidget(&fenster), fenster_(fenster), satz_(satz) {
    hide(); // until the layout places it
    const bool ort3 = !zeiger() && satz == Satz::Zwei;
    for (std::size_t i = 0; i < KNOEPFE.size(); ++i) {
        auto* k = new QPushButton(QString::fromLatin1(KNOEPFE[i].text), this);
        k->setObjectName(QString::number(ort3 ? KNOEPFE[i].idOrt3 : KNOEPFE[i].id));
        k->setGeometry(0, static_cast<int>(i) * KNOPFHOEHE, KNOPFBREITE, KNOPFHOEHE);
        const Knopf welcher = KNOEPFE[i].knopf;
        connect(k, &QPushButton::clicked, this, [this, welcher] { fenster_.knopfGedrueckt(scheibe(), welcher); });
        knoepfe_[i] = k;
    }
}

bool Zeigerscheibe::zeiger() const { return fenster_.art() == Fensterart::Zeigerdiagramm; }

// Window 6 has no sum line, and leaves the carrier standing between ticks.
Bildteile Zeigerscheibe::gemalteTeile() const { return zeiger() ? Bildteile{} : Bildteile{false, true}; }
Bildteile Zeigerscheibe::schrittteile() const { return zeiger() ? Bildteile{} : Bildteile{false, false}; }

int Zeigerscheibe::anzeigeX() const { return static_cast<int>((zeiger() ? ANZEIGE_ZEIGER : ANZEIGE_ORT) * width()); }

void Zeigerscheibe::berechneKette(double zeitMs) {
    if (zeiger())
        analytischeKette(tabelle_, zeitMs, kette_);
    else
        tiefpassKette(tabelle_, zeitMs, fenster_.optionen().phasenkorrektur != 0, kette_);
}

// Window 5 hands the real part of S to its trace; window 6 its phase or
// magnitude, and keeps the last value while S is zero.
void Zeigerscheibe::merkeVerlaufswert() {
    float& wert = fenster_.zustand().wert(satz_);
    if (zeiger())
        wert = static_cast<float>(kette_.spitze.real());
    else
        verlaufswert(kette_.spitze, fenster_.optionen().betragPhase != 0, wert);
}

void Zeigerscheibe::zeichne(Zeichenflaeche& f) {
    Animationszustand& z = fenster_.zustand();
    const bool aktiv1 = fenster_.aktiv(Satz::Eins);
    timer_.stop();
    bildBeginnt(z, satz_);
    for (QPushButton* k : knoepfe_)
        k->setVisible(knoepfeSichtbar(scheibe(), aktiv1));

    const Parametersatz& s = fenster_.rahmen().saetze()[index(satz_)];
    const Komplexoptionen o = fenster_.optionen();
    tabelle_ = zeiger() ? zeigertabelleAnalytisch(s.signale.R, s.modulator.traegerfrequenz)
                        : zeigertabelleTiefpass(s.signale.R, s.modulator.traegerfrequenz, s.modulator.traegerphase);
    if (zeiger())
        analytischeStartkette(tabelle_, kette_);
    else
        tiefpassKette(tabelle_, 0.0, o.phasenkorrektur != 0, kette_);
    maxBetrag_ = o.maxBetrag;

    zeichenbreite_ = zeichneBild(f, kette_, QString());
    bildFertig(z, satz_);
    zeitanzeige_.clear();

    merkeVerlaufswert();
    if (!z.timerGesetzt && fuehrtTimer(scheibe(), aktiv1, fenster_.aktiv(Satz::Zwei))) {
        timerperiode_ = taktperiodeMs(o.geschwindigkeit);
        timer_.start(timerperiode_, Qt::PreciseTimer, this);
        uhr_.start();
        naechsterTaktNs_ = timerperiode_ * 1000000LL;
        z.timerGesetzt = 1;
    }
    fenster_.verlaufstakt(satz_, 0);
}

int Zeigerscheibe::zeichneBild(Zeichenflaeche& f, const Zeigerkette& kette, const QString& zeit) const {
    abbildungMitte(f, size(), BILD_AUSDEHNUNG, BILD_AUSDEHNUNG);
    achsenKomplexeEbene(f, fenster_.optionen());
    f.setzeRasteroperation(Rasteroperation::Xor);
    f.setzeHintergrundfarbe(Qt::white);
    f.setzeTextfarbe(Qt::black);
    zeichneZeigerbild(f, kette, gemalteTeile(), maxBetrag_);

    f.setzeRasteroperation(Rasteroperation::Kopieren);
    f.setzeClientpixel();
    f.setzeTextausrichtung(HAusrichtung::Links, VAusrichtung::Unten);
    f.waehleSchrift(anzeigeschrift());
    const int zeichenbreite = f.textmetrik().mittlereZeichenbreite;
    f.text(anzeigeX(), height(), QStringLiteral("t= "));
    if (!zeit.isEmpty())
        f.text(anzeigeX() + 3 * zeichenbreite, height(), zeit);
    f.text(anzeigeX() + 9 * zeichenbreite, height(), QStringLiteral("ms"));
    return zeichenbreite;
}

void Zeigerscheibe::zeichneStand(Zeichenflaeche& f) const { zeichneBild(f, kette_, zeitanzeige_); }

int Zeigerscheibe::faelligeTakte(qint64 jetztNs) {
    // More late periods than this are dropped: after a pause the animation
    // goes on, it does not race to catch up.
    constexpr int HOECHSTENS = 4;
    const qint64 periode = timerperiode_ * 1000000LL;
    // A message a little early (the timer and this clock start apart) counts.
    const qint64 jetzt = jetztNs + periode / 2;
    int takte = 0;
    while (jetzt >= naechsterTaktNs_ && takte < HOECHSTENS) {
        ++takte;
        naechsterTaktNs_ += periode;
    }
    if (jetzt >= naechsterTaktNs_)
        naechsterTaktNs_ = jetzt + periode;
    return takte;
}

void Zeigerscheibe::timerEvent(QTimerEvent* ereignis) {
    if (ereignis->timerId() != timer_.timerId()) {
        ZeichenflaechenWidget::timerEvent(ereignis);
        return;
    }
    for (int n = faelligeTakte(uhr_.nsecsElapsed()); n > 0 && timer_.isActive(); --n)
        fenster_.timernachricht(scheibe());
}

void Zeigerscheibe::schritt() {
    Animationszustand& z = fenster_.zustand();
    const int k = schritttakt(z, satz_);
    const double taktMs = zeiger() ? ZEIGERTAKT_MS : ORTSTAKT_MS;
    {
        Direktzeichnung d(*this);
        Zeichenflaeche& f = d.flaeche();
        abbildungMitte(f, size(), BILD_AUSDEHNUNG, BILD_AUSDEHNUNG);
        const Zeigerkette alt = kette_;
        berechneKette(k * taktMs);
        // Set 2's trace in window 6 takes the colour of the lower phasors.
        const int spurfarbe = fenster_.optionen().spur == 0 ? -1 : (zeiger() || satz_ == Satz::Eins ? FARBE_SPUR : FARBE_UNTEN);
        zeichneSchritt(f, alt, kette_, schrittteile(), spurfarbe, maxBetrag_);
    }
    {
        // A second area of its own: the picture and the readout lie apart.
        Direktzeichnung d(*this);
        Zeichenflaeche& f = d.flaeche();
        f.setzeTextausrichtung(HAusrichtung::Links, VAusrichtung::Unten);
        f.waehleSchrift(anzeigeschrift());
        const int x = anzeigeX() + 3 * zeichenbreite_;
        zeitanzeige_ = QString::fromStdString(zeittext(k, taktMs));
        f.text(x, height(), QStringLiteral("       "));
        f.text(x, height(), zeitanzeige_);
    }
    merkeVerlaufswert();
    fenster_.verlaufstakt(satz_, k);
}

} // namespace signalwerk
