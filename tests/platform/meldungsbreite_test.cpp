// A message box on a lab screen 1280 pixels wide shows its longest line
// whole: Qt would fix the box narrower than the line.
#include "platform/dialogdienst.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

namespace signalwerk {
namespace {

struct Gesehen {
    int boxbreite = 0;
    QRect label;
    int zeilenbreite = 0;
};

// Shows a box with `text` and reads its geometry once it is on screen.
Gesehen zeigeUndMiss(const QString& text) {
    Gesehen g;
    QTimer::singleShot(0, [&g, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QApplication::processEvents();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        g.boxbreite = box->width();
        g.label = label->geometry();
        for (const QString& zeile : text.split(QLatin1Char('\n'))) {
            g.zeilenbreite = std::max(g.zeilenbreite, label->fontMetrics().horizontalAdvance(zeile));
        }
        box->accept();
    });
    meldung(nullptr, text, QStringLiteral("Kurzanleitung QOR"), Symbol::Keines, Knoepfe::Ok);
    return g;
}

TEST(Meldungsbreite, LangeZeileBleibtGanz) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().width(), 1280);
    const QString text = QString::fromUtf8(
        "Kapitel 1 ('Theorie'),\n\n"
        "unter den gleichnamigen Menüpunkten auch am Bildschirm abrufen. Die weiteren Menüpunkte werden mit '?' "
        "eingehend erläutert.\n");
    const Gesehen g = zeigeUndMiss(text);
    EXPECT_GE(g.label.width(), g.zeilenbreite);
    EXPECT_LE(g.label.right(), g.boxbreite);
}

} // namespace
} // namespace signalwerk
