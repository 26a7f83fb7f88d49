// A plot window in an MDI area on the (offscreen) screen: shown, active,
// focused, painted once, and recording what it draws from then on.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QTest>

#include "plots/Achse1.h"
#include "plots/Cursor.h"
#include "plots/Kindfenster.h"
#include "tests/plots/testrahmen.h"

namespace signalwerk {

// Whether the recorded drawing calls wrote exactly this text.
inline bool enthaeltText(const Zeichenflaeche& f, const QString& text) {
    for (const Zeichenaufruf& a : f.aufzeichnung()) {
        if (a.art == Zeichenart::Text && a.text == text) {
            return true;
        }
    }
    return false;
}

template <typename Fenster, typename Rahmen = Testrahmen>
struct SichtbaresFenster {
    void zeige(QSize flaechengroesse, QSize fenstergroesse) {
        rahmen.cursorgedaechtnisse() = {};
        flaeche.resize(flaechengroesse);
        fenster = new Fenster(tabelle, rahmen);
        anzeige = fenster->anzeige();
        flaeche.addSubWindow(fenster);
        fenster->resize(fenstergroesse);
        flaeche.show();
        fenster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&flaeche));
        flaeche.setActiveSubWindow(fenster);
        anzeige->setFocus();
        QApplication::processEvents();
        anzeige->bildAktualisieren();
        anzeige->flaeche().setzeAufzeichnung(true);
    }

    // The client pixel at logical x (and y = 0) of the time mapping.
    QPoint pixelBei(int x) const {
        Zeichenflaeche m(anzeige->size());
        abbildungZeit(m, m.clientgroesse(), 18000, 10000);
        return m.zuGeraet(QPoint(x, 0));
    }

    Rahmen rahmen;
    Fenstertabelle tabelle;
    QMdiArea flaeche;
    Fenster* fenster = nullptr;
    decltype(std::declval<Fenster&>().anzeige()) anzeige = nullptr;
};

} // namespace signalwerk
