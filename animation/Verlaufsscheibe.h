// A trace pane of window 5 or 6: the value the diagram pane of its set
// hands on at every tick, drawn as a line over time. Window 5 traces the
// real part of the sum phasor downwards (r(t) itself, 17 logical units a
// tick); window 6 traces its magnitude or phase to the right (16 units a
// tick).
#pragma once

#include <QPoint>
#include <vector>

#include "core/grundbegriffe.h"
#include "platform/zeichnen/zeichenflaechenwidget.h"

namespace signalwerk {

class Komplexfenster;

class Verlaufsscheibe : public ZeichenflaechenWidget {
    Q_OBJECT
public:
    Verlaufsscheibe(Komplexfenster& fenster, Satz satz);

    Satz satz() const { return satz_; }
    // Tick k: 0 moves the pen to the start, 1..1000 draw on.
    void takt(int k);
    QPoint letzterPunkt() const { return letzterPunkt_; }

    // The picture as it stands now, axes and the traces drawn since the
    // last paint, onto a surface of the pane's size (a picture export).
    void zeichneStand(Zeichenflaeche& f) const;

protected:
    void zeichne(Zeichenflaeche& f) override;

private:
    bool zeiger() const;
    void bilde(Zeichenflaeche& f) const; // the mapping of the pane
    QPoint punkt(int k) const;
    void zeichneAchsen(Zeichenflaeche& f) const;
    Stift spurstift() const;

    Komplexfenster& fenster_;
    Satz satz_;
    float maxBetrag_ = 1; // the scale of the trace on screen
    QPoint letzterPunkt_;
    // The points of the runs on the screen, the last one growing; a new run
    // starts at tick 0 and draws over the old ones, which stay visible.
    std::vector<std::vector<QPoint>> laeufe_;
};

class CKomplexChild2 : public Verlaufsscheibe {
    Q_OBJECT
public:
    explicit CKomplexChild2(Komplexfenster& f) : Verlaufsscheibe(f, Satz::Eins) {}
};
class CKomplexChild4 : public Verlaufsscheibe {
    Q_OBJECT
public:
    explicit CKomplexChild4(Komplexfenster& f) : Verlaufsscheibe(f, Satz::Zwei) {}
};
class COrtChild2 : public Verlaufsscheibe {
    Q_OBJECT
public:
    explicit COrtChild2(Komplexfenster& f) : Verlaufsscheibe(f, Satz::Eins) {}
};
class COrtChild4 : public Verlaufsscheibe {
    Q_OBJECT
public:
    explicit COrtChild4(Komplexfenster& f) : Verlaufsscheibe(f, Satz::Zwei) {}
};

} // namespace signalwerk
