/*
 * Checks that deutscheOberflaeche switches the running application to German: Qt's own standard
 * dialog buttons must then show German texts, and the default QLocale must be German.
 */
#include "platform/uebersetzung.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

namespace signalwerk {
namespace {

TEST(Uebersetzung, QtsStandardknoepfeSprechenDeutsch) {
    ASSERT_TRUE(deutscheOberflaeche(*qApp));
    const std::pair<QDialogButtonBox::StandardButton, const char*> faelle[] = {
        {QDialogButtonBox::Ok, "OK"},         {QDialogButtonBox::Cancel, "Abbrechen"},
        {QDialogButtonBox::Retry, "Wiederholen"}, {QDialogButtonBox::Yes, "Ja"},
        {QDialogButtonBox::No, "Nein"},
    };
    for (const auto& [knopf, text] : faelle) {
        QDialogButtonBox leiste(knopf);
        // The '&' mnemonic marker is removed before comparing, so the shortcut letter does not
        // matter.
        EXPECT_EQ(leiste.button(knopf)->text().remove(u'&'), QString::fromUtf8(text));
    }
    EXPECT_EQ(QLocale().language(), QLocale::German);
}

} // namespace
} // namespace signalwerk
