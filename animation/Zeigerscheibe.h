// A diagram pane of window 5 or 6: the phasor chains of one parameter set
// in the Re/Im plane, its buttons "Reset", "Start", "Stop", "Step", its
// timer and the time readout "t= ... ms".
//
// The paint draws the axes and the picture at t = 0 and arms the timer;
// every step afterwards removes the last picture by drawing it again in XOR
// and draws the next one, without repainting the pane.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPushButton>
#include <array>

#include "animation/Zeigerzeichnung.h"
#include "animation/layout/animationszustand.h"
#include "platform/zeichnen/zeichenflaechenwidget.h"

namespace signalwerk {

class Komplexfenster;

class Zeigerscheibe : public ZeichenflaechenWidget {
    Q_OBJECT
public:
    Zeigerscheibe(Komplexfenster& fenster, Satz satz);

    Satz satz() const { return satz_; }
    int scheibe() const { return satz_ == Satz::Eins ? 1 : 3; }
    const Zeigertabelle& tabelle() const { return tabelle_; }
    const Zeigerkette& kette() const { return kette_; } // as last drawn
    QPushButton* knopf(Knopf k) const { return knoepfe_[static_cast<int>(k)]; }
    // The readout as last written ("" after a paint).
    const QString& zeitanzeige() const { return zeitanzeige_; }

    bool timerLaeuft() const { return timer_.isActive(); }
    int timerperiode() const { return timerperiode_; }
    void stoppeTimer() { timer_.stop(); }

    // Timer messages a message of the timer stands for: the periods that
    // have passed since the last one, at most a few, so that at 1 ms the
    // animation keeps real time although the event loop answers later.
    int faelligeTakte(qint64 jetztNs);

    // One animation step of the pane's set.
    void schritt();

    // The picture as it stands now, axes, chains and readout, drawn afresh
    // onto a surface of the pane's size (a picture export).
    void zeichneStand(Zeichenflaeche& f) const;

protected:
    void zeichne(Zeichenflaeche& f) override;
    void timerEvent(QTimerEvent* ereignis) override;

private:
    bool zeiger() const;
    Bildteile gemalteTeile() const;
    Bildteile schrittteile() const;
    void berechneKette(double zeitMs);
    void merkeVerlaufswert();
    int anzeigeX() const;
    // Axes, `kette` in XOR and the readout "t= <zeit> ms"; returns the
    // readout font's average character width, which places the readout.
    int zeichneBild(Zeichenflaeche& f, const Zeigerkette& kette, const QString& zeit) const;

    Komplexfenster& fenster_;
    Satz satz_;
    std::array<QPushButton*, 4> knoepfe_{};
    QBasicTimer timer_;
    int timerperiode_ = 0;
    QElapsedTimer uhr_;          // since the timer was armed
    qint64 naechsterTaktNs_ = 0; // when the next timer message is due
    Zeigertabelle tabelle_;
    Zeigerkette kette_;
    float maxBetrag_ = 1;    // the scale of the picture on screen
    int zeichenbreite_ = 0;  // average character width of the readout font, pixels
    QString zeitanzeige_;
};

// The diagram panes by their window and set.
class CKomplexChild1 : public Zeigerscheibe {
    Q_OBJECT
public:
    explicit CKomplexChild1(Komplexfenster& f) : Zeigerscheibe(f, Satz::Eins) {}
};
class CKomplexChild3 : public Zeigerscheibe {
    Q_OBJECT
public:
    explicit CKomplexChild3(Komplexfenster& f) : Zeigerscheibe(f, Satz::Zwei) {}
};
class COrtChild1 : public Zeigerscheibe {
    Q_OBJECT
public:
    explicit COrtChild1(Komplexfenster& f) : Zeigerscheibe(f, Satz::Eins) {}
};
class COrtChild3 : public Zeigerscheibe {
    Q_OBJECT
public:
    explicit COrtChild3(Komplexfenster& f) : Zeigerscheibe(f, Satz::Zwei) {}
};

} // namespace signalwerk
