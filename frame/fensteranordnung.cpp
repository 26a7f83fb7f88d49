#include "frame/fensteranordnung.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace signalwerk {

QSize neueFenstergroesse(QSize flaeche, QSize mindestens) {
    const int breite = std::max(flaeche.width() * 2 / 3, mindestens.width());
    const int hoehe = std::max(flaeche.height() * 2 / 3, mindestens.height());
    return {std::min(breite, flaeche.width()), std::min(hoehe, flaeche.height())};
}

QRect kaskadenplatz(QRect flaeche, QRect vorheriges, QSize groesse, int stufe) {
    const QRect anfang(flaeche.topLeft(), groesse);
    if (!vorheriges.isValid()) {
        return anfang;
    }
    const QRect platz(vorheriges.topLeft() + QPoint(stufe, stufe), groesse);
    return flaeche.contains(platz) ? platz : anfang;
}

namespace {

int flaecheninhalt(const QRect& r) { return r.isValid() ? r.width() * r.height() : 0; }

// The largest of the candidates that fits the area, keeps clear of `frei`
// and is not smaller than `mindestens`; an invalid rectangle if none does.
QRect groessterFreierPlatz(std::initializer_list<QRect> kandidaten, QRect flaeche, QRect frei, QSize mindestens) {
    QRect bester;
    for (const QRect& k : kandidaten) {
        const bool passt = k.width() >= mindestens.width() && k.height() >= mindestens.height() &&
                           flaeche.contains(k) && !k.intersects(frei);
        if (passt && flaecheninhalt(k) > flaecheninhalt(bester)) {
            bester = k;
        }
    }
    return bester;
}

} // namespace

QRect platzNeben(QRect flaeche, QRect platz, QRect frei, QSize mindestens) {
    if (!platz.intersects(frei)) {
        return platz;
    }
    // Cut short where it stands, so that the cascade keeps its order ...
    const QRect gekuerzt = groessterFreierPlatz(
        {QRect(platz.topLeft(), QSize(platz.width(), frei.top() - platz.top())),
         QRect(platz.topLeft(), QSize(frei.left() - platz.left(), platz.height()))},
        flaeche, frei, mindestens);
    if (gekuerzt.isValid()) {
        return gekuerzt;
    }
    // ... or, where that leaves too little, moved whole beside the buttons.
    const QRect verschoben = groessterFreierPlatz({platz.translated(frei.left() - platz.right() - 1, 0),
                                                   platz.translated(0, frei.top() - platz.bottom() - 1)},
                                                  flaeche, frei, mindestens);
    return verschoben.isValid() ? verschoben : platz;
}

namespace {

// Edge i of `anzahl` equal shares of the stretch from `anfang` over `laenge`.
int teilung(int anfang, int laenge, int i, int anzahl) { return anfang + laenge * i / anzahl; }

} // namespace

std::vector<QRect> kacheln(QRect flaeche, int anzahl, Kachelung art) {
    std::vector<QRect> plaetze;
    if (anzahl <= 0) {
        return plaetze;
    }
    // Groups are columns side by side, rows one above the other; each group
    // holds `jeGruppe` windows, the last `rest` groups one more.
    const int jeGruppe = static_cast<int>(std::sqrt(static_cast<double>(anzahl)));
    const int gruppen = anzahl / jeGruppe;
    const int rest = anzahl - gruppen * jeGruppe;
    const bool spalten = art == Kachelung::Nebeneinander;
    const int quer = spalten ? flaeche.width() : flaeche.height();   // across the groups
    const int laengs = spalten ? flaeche.height() : flaeche.width(); // along one group
    const int querAnfang = spalten ? flaeche.left() : flaeche.top();
    const int laengsAnfang = spalten ? flaeche.top() : flaeche.left();
    for (int g = 0; g < gruppen; ++g) {
        const int inGruppe = jeGruppe + (g >= gruppen - rest ? 1 : 0);
        const int a = teilung(querAnfang, quer, g, gruppen);
        const int b = teilung(querAnfang, quer, g + 1, gruppen);
        for (int i = 0; i < inGruppe; ++i) {
            const int c = teilung(laengsAnfang, laengs, i, inGruppe);
            const int d = teilung(laengsAnfang, laengs, i + 1, inGruppe);
            plaetze.push_back(spalten ? QRect(a, c, b - a, d - c) : QRect(c, a, d - c, b - a));
        }
    }
    return plaetze;
}

} // namespace signalwerk
