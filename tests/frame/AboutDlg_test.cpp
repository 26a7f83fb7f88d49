/*
 * Checks the about dialog's window title, its icon label with a pixmap, and its text lines. The
 * text lines must sit to the right of the icon and run from top to bottom in a fixed order. The
 * tests also check the dialog's only button: the default OK button, found by the object name "1"
 * and carrying the property steuerId 1. Three ways of pressing it must each close the dialog as
 * Accepted. Every test builds its own dialog. Labels are found by their exact text, so a changed
 * wording fails the lookup rather than the position checks.
 */
#include "frame/AboutDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/betreibertexte.h"

namespace signalwerk {
namespace {

QLabel* labelMitText(const QDialog& dlg, const QString& text) {
    // Returns the first label whose text matches exactly, or nullptr if none does.
    for (QLabel* l : dlg.findChildren<QLabel*>())
        if (l->text() == text)
            return l;
    return nullptr;
}

// The OK button is found by its object name "1"; the result is nullptr if no child has that name.
QPushButton* okKnopf(const QDialog& dlg) { return dlg.findChild<QPushButton*>(QStringLiteral("1")); }

TEST(AboutDlg, ZeigtSymbolVersionUndHerstellerMitDemSymbolLinks) {
    CAboutDlg dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Info über Signalwerk"));

    const QLabel* symbol = dlg.findChild<QLabel*>(QStringLiteral("programmsymbol"));
    ASSERT_NE(symbol, nullptr);
    EXPECT_FALSE(symbol->pixmap().isNull());

    const std::vector<QString> texte{QStringLiteral("Signalwerk Version 2.0"),
                                     betreibertext(Betreiberfeld::Hersteller1),
                                     betreibertext(Betreiberfeld::Hersteller2),
                                     QStringLiteral("Lizenz: GNU GPL, Version 3 oder später")};
    int oben = -1;
    for (const QString& text : texte) {
        SCOPED_TRACE(text.toStdString());
        const QLabel* zeile = labelMitText(dlg, text);
        ASSERT_NE(zeile, nullptr);
        EXPECT_TRUE(zeile->isVisible());
        // The text must start right of the icon's right edge, so the icon stays on the left.
        EXPECT_GT(zeile->geometry().left(), symbol->geometry().right());
        // oben starts at -1 so a first label at top 0 passes; each later label must lie strictly
        // lower.
        EXPECT_GT(zeile->geometry().top(), oben) << "lines out of order";
        oben = zeile->geometry().top();
    }
    EXPECT_FALSE(betreibertext(Betreiberfeld::Hersteller1).isEmpty());
    EXPECT_NE(betreibertext(Betreiberfeld::Hersteller1), betreibertext(Betreiberfeld::Hersteller2));
}

TEST(AboutDlg, EinzigerKnopfIstDerVorgabeknopfOkMitId1) {
    CAboutDlg dlg;
    const QPushButton* ok = okKnopf(dlg);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->property("steuerId").toInt(), 1);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(dlg.findChildren<QPushButton*>().size(), 1);
}

TEST(AboutDlg, OkSchliesstDenDialog) {
    struct Fall {
        const char* name;
        std::function<void(CAboutDlg&)> ausloesen;
    };
    const std::vector<Fall> faelle{
        {"click on OK", [](CAboutDlg& d) { okKnopf(d)->click(); }},
        {"Return key", [](CAboutDlg& d) {
             QKeyEvent taste(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(&d, &taste);
         }},
        {"Space on the focused OK", [](CAboutDlg& d) {
             QWidget* fokus = d.focusWidget();
             ASSERT_EQ(fokus, okKnopf(d));
             QKeyEvent druck(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
             QKeyEvent los(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
             QApplication::sendEvent(fokus, &druck);
             QApplication::sendEvent(fokus, &los);
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CAboutDlg dlg;
        // Starting from Rejected proves that Accepted afterwards comes from the OK press, not from
        // a leftover result.
        dlg.setResult(QDialog::Rejected);
        dlg.show();
        dlg.activateWindow();
        // Lets the show and the activation take effect, so the OK button holds focus before the
        // keys are sent.
        QApplication::processEvents();
        ASSERT_TRUE(dlg.isVisible());
        fall.ausloesen(dlg);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

} // namespace
} // namespace signalwerk
