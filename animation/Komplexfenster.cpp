/*
 * Implements the content widget shared by the phasor-diagram and locus windows, and the two MDI
 * windows that host it. The constructor creates two diagram panes and two trace panes of the
 * window's kind. Showing, resizing, gaining the focus and, for the locus window, moving all call
 * ungueltig, which queues a single call of anordnen on the event loop. anordnen stops both pane
 * timers, runs the frame's computation, asks scheibenplan where the panes go, then hides or places
 * and repaints them. Pane timer messages and button presses come back through timernachricht and
 * knopfGedrueckt, which step or repaint panes as the shared Animationszustand decides.
 */
#include "animation/Komplexfenster.h"

#include <QContextMenuEvent>
#include <QMdiSubWindow>

#include "animation/Verlaufsscheibe.h"
#include "animation/Zeigerscheibe.h"
#include "platform/dialogdienst.h"

namespace signalwerk {

// Returns true as soon as one active set has modulation type 0. Inactive sets are skipped, so a
// list with no active set gives false.
bool ortskurveOhneModulation(const Parametersaetze& saetze) {
    for (const Parametersatz& s : saetze) {
        if (istAktiv(s) && s.modulator.modulationsart == 0)
            return true;
    }
    return false;
}

void ortskurvenwarnung(QWidget* eltern) {
    meldung(eltern,
            QString::fromUtf8("Ortskurve des Äquivalenten Tiefpaßsignals von r(t)\nnur bei modulierten Signalen sinnvoll"),
            QStringLiteral("Achtung"), Symbol::Ausrufezeichen, Knoepfe::Ok);
}

Komplexfenster::Komplexfenster(Rahmenzugriff& rahmen, Fensterart art, QWidget* eltern)
    : QWidget(eltern), rahmen_(rahmen), art_(art) {
    if (art == Fensterart::Zeigerdiagramm) {
        // Index 0 of each array is set 1 and index 1 is set 2, matching index(satz) in diagramm
        // and verlauf.
        diagramme_ = {new CKomplexChild1(*this), new CKomplexChild3(*this)};
        verlaeufe_ = {new CKomplexChild2(*this), new CKomplexChild4(*this)};
    } else {
        diagramme_ = {new COrtChild1(*this), new COrtChild3(*this)};
        verlaeufe_ = {new COrtChild2(*this), new COrtChild4(*this)};
    }
    // Queues the first layout for when the event loop next runs.
    ungueltig();
}

Komplexfenster::~Komplexfenster() { stoppeTimer(); }

Komplexoptionen& Komplexfenster::optionen() {
    return rahmen_.komplexoptionenVon(art_);
}

bool Komplexfenster::aktiv(Satz satz) { return istAktiv(rahmen_.saetze()[index(satz)]); }

// The flag merges requests: while a layout is queued, further calls return at once, so a show and
// a resize in one event-loop turn restart the pictures only once. The lambda checks the flag again
// because anordnen is public and may already have run directly and cleared it.
void Komplexfenster::ungueltig() {
    if (anordnungFaellig_)
        return;
    anordnungFaellig_ = true;
    QMetaObject::invokeMethod(
        this, [this] { if (anordnungFaellig_) anordnen(); }, Qt::QueuedConnection);
}

void Komplexfenster::stoppeTimer() {
    diagramme_[0]->stoppeTimer();
    diagramme_[1]->stoppeTimer();
    // Clearing timerGesetzt lets the next paint of a leading diagram pane arm its timer again,
    // since Zeigerscheibe::zeichne arms only while the flag is 0.
    zustand_.timerGesetzt = 0;
}

// Callers pass only the four panes, which derive from ZeichenflaechenWidget, so the cast holds.
// Repainting a placed pane restarts its picture at t = 0.
void Komplexfenster::zeigeScheibe(QWidget& scheibe, const std::optional<Scheibenplatz>& platz) {
    if (!platz) {
        scheibe.hide();
        return;
    }
    scheibe.setGeometry(platz->x, platz->y, platz->breite, platz->hoehe);
    scheibe.show();
    static_cast<ZeichenflaechenWidget&>(scheibe).neuZeichnen();
}

void Komplexfenster::anordnen() {
    // Cleared first, so a call of ungueltig during this layout queues a new one instead of being
    // swallowed.
    anordnungFaellig_ = false;
    // A minimised window neither computes nor draws; showing it again lays it out.
    if (const QWidget* fenster = parentWidget(); fenster && fenster->isMinimized())
        return;
    // Both timers stop: a pane the layout hides is not painted again, and its
    // timer would go on delivering messages (and use up every "Step") for a
    // set that is no longer shown. The pane that leads arms its own again.
    stoppeTimer();
    if (art_ == Fensterart::Ortskurve) {
        // Without modulation there is no low-pass signal: the window stays empty.
        if (ortskurveOhneModulation(rahmen_.saetze())) {
            for (Satz satz : {Satz::Eins, Satz::Zwei}) {
                diagramm(satz).hide();
                verlauf(satz).hide();
            }
            return;
        }
    } else {
        // Only window 5 resets both tick counters here; window 6 keeps them.
        zustand_.takt1 = zustand_.takt2 = 0;
    }
    rahmen_.berechneAlles();
    const Scheibenplan plan =
        scheibenplan(art_, aktiv(Satz::Eins), aktiv(Satz::Zwei), optionen().zeitverlauf != 0, width(), height());
    if (!plan.veraendert)
        return;
    zeigeScheibe(diagramm(Satz::Eins), plan.scheiben[0]);
    zeigeScheibe(verlauf(Satz::Eins), plan.scheiben[1]);
    zeigeScheibe(diagramm(Satz::Zwei), plan.scheiben[2]);
    zeigeScheibe(verlauf(Satz::Zwei), plan.scheiben[3]);
}

Bild Komplexfenster::bild() {
    // Content hosted in an MDI window takes that window's title; free-standing content uses its
    // own.
    const QWidget* fenster = parentWidget() ? parentWidget() : this;
    Bild b{fenster->windowTitle(), size(), palette().color(QPalette::Window), {}};
    for (Satz satz : {Satz::Eins, Satz::Zwei}) {
        const Zeigerscheibe* d = &diagramm(satz);
        const Verlaufsscheibe* v = &verlauf(satz);
        // isVisibleTo(this) judges each pane relative to this widget, so the export lists the
        // panes the layout shows even when the window itself is not on screen. The lambdas hold
        // raw pane pointers and must not outlive the panes.
        if (d->isVisibleTo(this))
            b.teile.push_back({d->geometry(), d->hintergrundfarbe(), [d](Zeichenflaeche& f) { d->zeichneStand(f); }});
        if (v->isVisibleTo(this))
            b.teile.push_back({v->geometry(), v->hintergrundfarbe(), [v](Zeichenflaeche& f) { v->zeichneStand(f); }});
    }
    return b;
}

void Komplexfenster::timernachricht(int scheibe) {
    // The shared state picks the sets this message drives. Each of the folge.anzahl sets steps
    // once, and schritte_ counts every step.
    const Taktfolge folge = signalwerk::timernachricht(zustand_, scheibe, aktiv(Satz::Eins), aktiv(Satz::Zwei));
    for (int i = 0; i < folge.anzahl; ++i) {
        const Satz satz = folge.saetze[i];
        diagramm(satz).schritt();
        ++schritte_[index(satz)];
    }
}

void Komplexfenster::knopfGedrueckt(int scheibe, Knopf knopf) {
    const Knopfwirkung w = druecke(zustand_, scheibe, knopf, aktiv(Satz::Eins), aktiv(Satz::Zwei));
    // alleNeu repaints all four panes, and each diagram repaint restarts its set at t = 0 and may
    // arm a timer again; satz2Neu repaints only set 2's panes.
    if (w.alleNeu) {
        diagramm(Satz::Eins).stoppeTimer();
        for (Satz satz : {Satz::Eins, Satz::Zwei}) {
            diagramm(satz).neuZeichnen();
            verlauf(satz).neuZeichnen();
        }
    }
    if (w.satz2Neu) {
        diagramm(Satz::Zwei).neuZeichnen();
        verlauf(Satz::Zwei).neuZeichnen();
    }
}

void Komplexfenster::verlaufstakt(Satz satz, int k) {
    // Ticks are dropped while the time traces are switched off.
    if (optionen().zeitverlauf != 0)
        verlauf(satz).takt(k);
}

void Komplexfenster::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    ungueltig();
}

void Komplexfenster::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // The size changes the layout, so the flag is cleared and the repaint that follows arms a
    // timer afresh.
    zustand_.timerGesetzt = 0;
    ungueltig();
}

// Wherever the click is, the window's display options open.
void Komplexfenster::contextMenuEvent(QContextMenuEvent* ereignis) {
    rahmen_.optionenZeigen(art_);
    ereignis->accept();
}

// --- The MDI windows ---------------------------------------------------------------

namespace {

// Gaining the focus restarts the pictures.
void neuBeimAktivieren(CKindfenster& fenster, Komplexfenster& inhalt) {
    // Only the change into the active state triggers a layout; other state changes of an already
    // active window do not.
    QObject::connect(&fenster, &QMdiSubWindow::windowStateChanged, &inhalt,
                     [&inhalt](Qt::WindowStates alt, Qt::WindowStates neu) {
                         if (!(alt & Qt::WindowActive) && (neu & Qt::WindowActive))
                             inhalt.ungueltig();
                     });
}

} // namespace

CKomp::CKomp(Fenstertabelle& t, Rahmenzugriff& r)
    : CKindfenster(t, Fensterart::Zeigerdiagramm,
                   QStringLiteral("Fenster 5 : Zeigerdiagramm - Analytisches Signal von r(t)"),
                   new Komplexfenster(r, Fensterart::Zeigerdiagramm)) {
    neuBeimAktivieren(*this, *inhalt());
}

Komplexfenster* CKomp::inhalt() const { return static_cast<Komplexfenster*>(widget()); }

COrt::COrt(Fenstertabelle& t, Rahmenzugriff& r)
    : CKindfenster(t, Fensterart::Ortskurve,
                   QString::fromUtf8("Ortskurve - Äquivalentes Tiefpaßsignal von r(t)"),
                   new Komplexfenster(r, Fensterart::Ortskurve)) {
    // Replaces the title given to the base constructor.
    setWindowTitle(QString::fromUtf8("Fenster 6 : Ortskurve - Äquivalentes Tiefpaßsignal von r(t)"));
    neuBeimAktivieren(*this, *inhalt());
    // The warning comes only here, at creation; later layouts just leave the panes hidden.
    if (ortskurveOhneModulation(r.saetze()))
        ortskurvenwarnung(r.hauptfenster());
}

Komplexfenster* COrt::inhalt() const { return static_cast<Komplexfenster*>(widget()); }

void COrt::moveEvent(QMoveEvent* ereignis) {
    CKindfenster::moveEvent(ereignis);
    // Moving the locus window restarts its pictures, clearing the timer flag as resizeEvent does.
    inhalt()->zustand().timerGesetzt = 0;
    inhalt()->ungueltig();
}

} // namespace signalwerk
