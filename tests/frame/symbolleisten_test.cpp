// The two toolbars of the main frame as the user sees them.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QToolBar>
#include <QToolButton>

#include <set>

#include "frame/MainFrm.h"
#include "resources/befehlsids.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

// Stands for a separator in the id lists built below. This works only while no toolbar command
// carries id 0, since such a command would read as a separator.
constexpr int TRENNER = 0;

// These are the group label buttons of both sets. The tests expect them to stay disabled and to
// have no status prompt, and expect every other button to have both a prompt and a tooltip.
const std::set<int> BESCHRIFTUNGEN{SATZ1_GRUPPE_Q, SATZ1_GRUPPE_M, SATZ1_GRUPPE_K, SATZ1_GRUPPE_D,
                                   SATZ2_GRUPPE_Q, SATZ2_GRUPPE_M, SATZ2_GRUPPE_K, SATZ2_GRUPPE_D};

// The frame wide enough for both toolbars, with every modal dialog recorded
// instead of shown.
struct Rahmen {
    Rahmen() {
        Rahmenprobe::dialogeMerken(rahmen, dialoge);
        // The frame is wide enough that no button of either toolbar is pushed into the overflow
        // menu, which JederKnopfZeigtSeinBild checks through isVisible.
        rahmen.resize(1200, 900);
        // Buttons report isVisible only once their window is shown, and grab paints the real
        // enabled state only for a shown widget.
        rahmen.show();
    }
    CMainFrame rahmen;
    std::vector<QString> dialoge;
};

// The command ids left to right, TRENNER for a separator.
std::vector<int> reihe(const QToolBar* leiste) {
    std::vector<int> ids;
    for (const QAction* a : leiste->actions()) {
        // Each action's data holds its command id, read with toInt. A separator gets TRENNER, so
        // the expected lists can place separators too.
        ids.push_back(a->isSeparator() ? TRENNER : a->data().toInt());
    }
    return ids;
}

// Groups of buttons, three separators between two groups.
std::vector<int> gruppen(std::initializer_list<std::vector<int>> liste) {
    std::vector<int> ids;
    for (const std::vector<int>& gruppe : liste) {
        if (!ids.empty()) {
            // For example {{1,2},{3}} gives 1, 2, 0, 0, 0, 3. The three separators go only between
            // groups, never before the first or after the last.
            ids.insert(ids.end(), {TRENNER, TRENNER, TRENNER});
        }
        ids.insert(ids.end(), gruppe.begin(), gruppe.end());
    }
    return ids;
}

std::vector<QToolButton*> knoepfe(QToolBar* leiste) {
    std::vector<QToolButton*> liste;
    for (QAction* a : leiste->actions()) {
        if (!a->isSeparator()) {
            // Separators are skipped, so the list has one entry per command. qobject_cast yields
            // nullptr if the widget for an action is not a QToolButton, which the tests assert
            // against.
            liste.push_back(qobject_cast<QToolButton*>(leiste->widgetForAction(a)));
        }
    }
    return liste;
}

// A button's id is the data of its default action, the same value reihe reads.
int id(const QToolButton* knopf) { return knopf->defaultAction()->data().toInt(); }

// Counts the pixels of img, row by row, for which the predicate holds. The tests use it to measure
// how much of an icon or button is actually drawn.
int pixelMit(const QImage& img, auto&& bedingung) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            n += bedingung(img.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

} // namespace

TEST(Symbolleisten, KnoepfeInGruppenMitDreiTrennernDazwischen) {
    Rahmen r;
    // Set 1 ends with a group holding only the P button. ParameterknopfZeigtDieParameter relies on
    // this when it takes the last button.
    EXPECT_EQ(reihe(r.rahmen.symbolleiste(1)),
              gruppen({{SATZ1_GRUPPE_Q, SATZ1_KOEFFIZIENTEN, SATZ1_MUSTERSIGNAL_1, SATZ1_MUSTERSIGNAL_2, SATZ1_DREIECK,
                        SATZ1_RAMPE, SATZ1_TRAPEZ},
                       {SATZ1_GRUPPE_M, SATZ1_KEINE_MODULATION, SATZ1_AM, SATZ1_FM, SATZ1_PM},
                       {SATZ1_GRUPPE_K, SATZ1_IDEALER_KANAL, SATZ1_BANDBEGRENZUNG, SATZ1_DAEMPFUNGSVERZERRUNG,
                        SATZ1_PHASENVERZERRUNG},
                       {SATZ1_GRUPPE_D, SATZ1_KEINE_DEMODULATION, SATZ1_AM_DEMODULATION, SATZ1_FM_DEMODULATION,
                        SATZ1_PM_DEMODULATION},
                       {SATZ1_WIE_SATZ2, SATZ1_AKTIV},
                       {PARAMETER}}));
    // no P on set 2
    EXPECT_EQ(reihe(r.rahmen.symbolleiste(2)),
              gruppen({{SATZ2_GRUPPE_Q, SATZ2_KOEFFIZIENTEN, SATZ2_MUSTERSIGNAL_1, SATZ2_MUSTERSIGNAL_2, SATZ2_DREIECK,
                        SATZ2_RAMPE, SATZ2_TRAPEZ},
                       {SATZ2_GRUPPE_M, SATZ2_KEINE_MODULATION, SATZ2_AM, SATZ2_FM, SATZ2_PM},
                       {SATZ2_GRUPPE_K, SATZ2_IDEALER_KANAL, SATZ2_BANDBEGRENZUNG, SATZ2_DAEMPFUNGSVERZERRUNG,
                        SATZ2_PHASENVERZERRUNG},
                       {SATZ2_GRUPPE_D, SATZ2_KEINE_DEMODULATION, SATZ2_AM_DEMODULATION, SATZ2_FM_DEMODULATION,
                        SATZ2_PM_DEMODULATION},
                       {SATZ2_WIE_SATZ1, SATZ2_AKTIV}}));
}

TEST(Symbolleisten, JederKnopfZeigtSeinBild) {
    Rahmen r;
    for (int satz : {1, 2}) {
        QToolBar* leiste = r.rahmen.symbolleiste(satz);
        EXPECT_EQ(leiste->iconSize(), QSize(16, 16));
        for (QToolButton* knopf : knoepfe(leiste)) {
            ASSERT_NE(knopf, nullptr);
            SCOPED_TRACE(id(knopf));
            EXPECT_TRUE(knopf->isVisible()) << "hidden in the overflow";
            ASSERT_FALSE(knopf->icon().isNull());
            EXPECT_EQ(knopf->toolButtonStyle(), Qt::ToolButtonIconOnly);
            const QImage bild = knopf->icon().pixmap(leiste->iconSize()).toImage();
            // Of the 256 pixels of a 16 by 16 icon, at least 12 must be more than half opaque. An
            // icon that loads but draws next to nothing therefore fails.
            EXPECT_GE(pixelMit(bild, [](QRgb c) { return qAlpha(c) > 128; }), 12) << "nearly blank";
        }
    }
}

// Commands bring their status prompt and tooltip; the group labels have
// neither and stay disabled, whatever happens.
TEST(Symbolleisten, BeschriftungenBleibenDeaktiviertUndLesbar) {
    Rahmen r;
    for (int satz : {1, 2}) {
        for (QToolButton* knopf : knoepfe(r.rahmen.symbolleiste(satz))) {
            SCOPED_TRACE(id(knopf));
            QAction* a = knopf->defaultAction();
            // Ordinary commands only need their prompts. The rest of the loop body applies to
            // group labels alone.
            if (!BESCHRIFTUNGEN.contains(id(knopf))) {
                EXPECT_FALSE(a->statusTip().isEmpty());
                EXPECT_FALSE(a->toolTip().isEmpty());
                continue;
            }
            EXPECT_TRUE(a->statusTip().isEmpty());
            // The label is fired both through the frame's command dispatch and through its own
            // action, then the enabled states are refreshed, so neither path may enable it again.
            r.rahmen.befehl(id(knopf));
            a->trigger();
            r.rahmen.aktualisiereBefehle();
            EXPECT_FALSE(a->isEnabled());
            EXPECT_FALSE(knopf->isEnabled());
            // the letter greyed, yet clearly darker than the toolbar around it
            const QImage bild = knopf->grab().toImage();
            // At least 20 pixels at gray 112 or darker must show the letter. Not one pixel darker
            // than 48 may remain, so a label drawn in full black counts as enabled.
            EXPECT_GE(pixelMit(bild, [](QRgb c) { return qGray(c) <= 112; }), 20);
            EXPECT_EQ(pixelMit(bild, [](QRgb c) { return qGray(c) < 48; }), 0) << "looks enabled";
        }
    }
    // Firing the labels by either path must not have opened any dialog.
    EXPECT_TRUE(r.dialoge.empty());
}

// The P button is the menu item "&Parameter".
TEST(Symbolleisten, ParameterknopfZeigtDieParameter) {
    Rahmen r;
    // This is the last button of the set-1 toolbar, taken from knoepfe, which skips separators.
    QToolButton* p = knoepfe(r.rahmen.symbolleiste(1)).back();
    ASSERT_EQ(id(p), PARAMETER);
    p->click();
    EXPECT_EQ(r.dialoge, std::vector<QString>{"signalwerk::CParameterDlg"});
}
