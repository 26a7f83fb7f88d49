// The commands run the frame's one instance of each dialog with the
// selectors they set, and what the user confirms there reaches the sets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <map>

#include "frame/MainFrm.h"
#include "resources/befehlsids.h"

using namespace signalwerk;

namespace {

// A frame whose modal dialogs are filled in by the test: the fields given
// (by control id) get their texts, then OK is clicked.
struct Rahmen {
    Rahmen() {
        rahmen.modalAusfuehren = [this](QDialog& d) {
            dialoge.push_back(&d);
            d.show();
            QApplication::processEvents();
            for (const auto& [id, text] : eingaben) {
                d.findChild<QLineEdit*>(QString::number(id))->setText(text);
            }
            d.findChild<QPushButton*>(QStringLiteral("1"))->click();
        };
        rahmen.resize(1200, 900);
    }
    Parametersatz& satz(int n) { return rahmen.saetze()[n - 1]; }
    CMainFrame rahmen;
    std::map<int, QString> eingaben;
    std::vector<QDialog*> dialoge;
};

} // namespace

TEST(Dialogverdrahtung, KoeffizientenFuerSatz2) {
    Rahmen r;
    r.eingaben = {{501, QStringLiteral("0.5")}, {511, QStringLiteral("7")}};
    r.satz(2).quellenart = 3;
    r.rahmen.befehl(SATZ2_KOEFFIZIENTEN);
    ASSERT_EQ(r.dialoge.size(), 1U);
    EXPECT_EQ(r.dialoge[0]->windowTitle(), QStringLiteral("Parametersatz 2: Koeffizienteneingabe"));
    EXPECT_EQ(r.satz(2).quellenart, 0);
    EXPECT_EQ(r.satz(2).koeffizienten.amplitude[0], 0.5F);
    EXPECT_EQ(r.satz(2).koeffizienten.frequenz[0], 7.0F);
    EXPECT_EQ(r.satz(1).koeffizienten.amplitude[0], 0.8F);
    // The same instance serves set 1 next time.
    r.rahmen.befehl(SATZ1_KOEFFIZIENTEN);
    ASSERT_EQ(r.dialoge.size(), 2U);
    EXPECT_EQ(r.dialoge[1], r.dialoge[0]);
    EXPECT_EQ(r.dialoge[1]->windowTitle(), QStringLiteral("Parametersatz 1: Koeffizienteneingabe"));
}
