// The animated complex-plane windows 5 (phasor diagram of r(t)) and 6
// (locus of its equivalent low-pass signal): the window content that holds
// the four panes and their shared animation state, and the MDI windows.
//
// The content lays its panes out anew whenever its picture becomes invalid
// (creation, a size change, the window gaining the focus, a refresh of all
// windows, the options dialog): it runs the driver, places the panes by the
// active sets and repaints them, which restarts every picture at t = 0.
// The layout waits for the event loop, so that several reasons at once
// restart the pictures only once.
#pragma once

#include <QWidget>
#include <array>

#include "animation/layout/animationszustand.h"
#include "platform/zeichnen/bildexport.h"
#include "plots/Kindfenster.h"
#include "plots/Rahmenzugriff.h"

namespace signalwerk {

class Zeigerscheibe;
class Verlaufsscheibe;

// An active set without modulation has no low-pass signal to show.
bool ortskurveOhneModulation(const Parametersaetze& saetze);
// "Achtung": the locus makes sense only for a modulated signal.
void ortskurvenwarnung(QWidget* eltern);

class Komplexfenster : public QWidget, public Bildgeber {
    Q_OBJECT
public:
    Komplexfenster(Rahmenzugriff& rahmen, Fensterart art, QWidget* eltern = nullptr);
    ~Komplexfenster() override;

    QSize sizeHint() const override { return {560, 360}; }

    Fensterart art() const { return art_; }
    Rahmenzugriff& rahmen() { return rahmen_; }
    Komplexoptionen& optionen();
    Animationszustand& zustand() { return zustand_; }
    bool aktiv(Satz satz);

    // Pane 1/3 (set 1/2) and pane 2/4.
    Zeigerscheibe& diagramm(Satz satz) { return *diagramme_[index(satz)]; }
    Verlaufsscheibe& verlauf(Satz satz) { return *verlaeufe_[index(satz)]; }

    // The pictures restart at t = 0 at the next layout.
    void ungueltig();
    bool anordnungFaellig() const { return anordnungFaellig_; }
    // The layout now: driver, places, repaints (not while minimised).
    void anordnen();

    // A timer message of pane 1 or 3: the sets it drives step.
    void timernachricht(int scheibe);
    // A button of pane 1 or 3.
    void knopfGedrueckt(int scheibe, Knopf knopf);
    // Tick k for the trace pane of `satz`, while the traces are shown.
    void verlaufstakt(Satz satz, int k);

    // The panes shown, each as it stands now (not restarted), titled as
    // the window.
    Bild bild() override;

    // Animation steps drawn for each set since the window was opened.
    long long schritte(Satz satz) const { return schritte_[index(satz)]; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    void zeigeScheibe(QWidget& scheibe, const std::optional<Scheibenplatz>& platz);
    void stoppeTimer();

    Rahmenzugriff& rahmen_;
    Fensterart art_;
    Animationszustand zustand_;
    std::array<Zeigerscheibe*, 2> diagramme_{};
    std::array<Verlaufsscheibe*, 2> verlaeufe_{};
    std::array<long long, 2> schritte_{};
    bool anordnungFaellig_ = false;
};

class CKomp : public CKindfenster {
    Q_OBJECT
public:
    CKomp(Fenstertabelle& t, Rahmenzugriff& r);
    Komplexfenster* inhalt() const;
};

class COrt : public CKindfenster {
    Q_OBJECT
public:
    // Warns at once when an active set is unmodulated.
    COrt(Fenstertabelle& t, Rahmenzugriff& r);
    Komplexfenster* inhalt() const;

protected:
    // The locus window starts anew when it is moved, too.
    void moveEvent(QMoveEvent* ereignis) override;
};

} // namespace signalwerk
