/*
 * Tests the dialog service two ways. While an Antwortvorrat is in scope, meldung, dateiSpeichern,
 * dateiOeffnen and auswahl take its queued answers and record each request instead of showing
 * anything. With none installed, the real Qt dialogs open and are operated from a zero-delay timer
 * that runs inside their own modal event loop. qtDateifilter turns the old pipe-separated filter
 * syntax into the Qt name filters that the real save dialog is checked to carry.
 */
#include "platform/dialogdienst.h"
#include "platform/uebersetzung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace signalwerk {
namespace {

// Old-style filter: label and pattern pairs, closed by an empty field; the real dialog is expected
// to show it as two Qt name filters.
const QString QOR_FILTER = QStringLiteral("Qor-Dateien (*.qor)|*.qor|Alle Dateien (*.*)|*.*||");

// --- Answering instead of a person ---------------------------------------------

TEST(Dialogantworter, BeantwortetMeldungenUndHaeltDieAnfragenFest) {
    Antwortvorrat antworten;
    // Only one answer is queued, so the second meldung below finds the queue empty.
    antworten.meldungBeantworten(Antwort::Wiederholen);

    EXPECT_EQ(meldung(nullptr, QStringLiteral("Trägerfrequenz zu groß"), QStringLiteral("QOR: Fehleingabe!"),
                      Symbol::Stop, Knoepfe::WiederholenAbbrechen),
              Antwort::Wiederholen);
    // With the queue empty the box answers as its Escape key would.
    EXPECT_EQ(meldung(nullptr, QStringLiteral("Datei nicht gefunden"), QStringLiteral("QOR: Fehleingabe!"),
                      Symbol::Ausrufezeichen),
              Antwort::Ok);

    // The second request is recorded with Knoepfe::Ok, the button set meldung gets when the call
    // names none.
    const std::vector<Meldungsanfrage> erwartet{
        {QStringLiteral("Trägerfrequenz zu groß"), QStringLiteral("QOR: Fehleingabe!"), Symbol::Stop,
         Knoepfe::WiederholenAbbrechen},
        {QStringLiteral("Datei nicht gefunden"), QStringLiteral("QOR: Fehleingabe!"), Symbol::Ausrufezeichen,
         Knoepfe::Ok},
    };
    EXPECT_EQ(antworten.meldungen, erwartet);
}

TEST(Dialogantworter, BeantwortetDateidialogeLeerHeisstAbgebrochen) {
    Antwortvorrat antworten;
    // One path is queued for two dialogs; the second call shows how an exhausted queue answers.
    antworten.dateiBeantworten(QStringLiteral("/tmp/versuch.qor"));

    EXPECT_EQ(dateiSpeichern(nullptr, QStringLiteral("Speichern"), QOR_FILTER, QStringLiteral("/start")),
              QStringLiteral("/tmp/versuch.qor"));
    // No answer is left, so the empty string comes back, which the test name reads as cancelled.
    EXPECT_EQ(dateiOeffnen(nullptr, QStringLiteral("Laden"), QOR_FILTER, QStringLiteral("/start")), QString());

    // Each request is recorded with its dialog kind, including the one that got no answer.
    const std::vector<Dateianfrage> erwartet{
        {Dateidialogart::Speichern, QStringLiteral("Speichern"), QOR_FILTER, QStringLiteral("/start")},
        {Dateidialogart::Oeffnen, QStringLiteral("Laden"), QOR_FILTER, QStringLiteral("/start")},
    };
    EXPECT_EQ(antworten.dateianfragen, erwartet);
}

TEST(Dialogantworter, BeantwortetAuswahlenLeerHeisstAbgebrochen) {
    Antwortvorrat antworten;
    antworten.auswahlBeantworten(2);
    const QStringList eintraege{QStringLiteral("1-fach"), QStringLiteral("2-fach"), QStringLiteral("3-fach")};
    EXPECT_EQ(auswahl(nullptr, QStringLiteral("Bild exportieren"), QStringLiteral("Größe:"), eintraege, 1), 2);
    // With the queue empty, -1 is returned even though 1 is passed as the preselected entry.
    EXPECT_EQ(auswahl(nullptr, QStringLiteral("Bild exportieren"), QStringLiteral("Größe:"), eintraege, 1), -1);
    ASSERT_EQ(antworten.auswahlanfragen.size(), 2U);
    EXPECT_EQ(antworten.auswahlanfragen[0],
              (Auswahlanfrage{QStringLiteral("Bild exportieren"), QStringLiteral("Größe:"), eintraege, 1}));
}

TEST(Dialogantworter, VerschachtelteVorraeteStellenDenVorherigenWiederHer) {
    // Outside every Antwortvorrat no answerer is installed; the real dialog tests below depend on
    // this.
    EXPECT_EQ(dialogantworter(), nullptr);
    {
        Antwortvorrat aussen;
        {
            Antwortvorrat innen;
            EXPECT_EQ(dialogantworter(), &innen);
            meldung(nullptr, QStringLiteral("innen"), QString());
            // The message went to the inner store only; the outer one stays empty until the inner
            // is destroyed.
            EXPECT_EQ(innen.meldungen.size(), 1u);
        }
        EXPECT_EQ(dialogantworter(), &aussen);
        meldung(nullptr, QStringLiteral("aussen"), QString());
        EXPECT_EQ(aussen.meldungen.size(), 1u);
    }
    EXPECT_EQ(dialogantworter(), nullptr);
}

TEST(Dialogantworter, AbbruchantwortJeKnopfsatz) {
    // The answer an Escape gives per button set; a box with only Ok has no cancel button, so
    // Escape answers Ok.
    const std::pair<Knoepfe, Antwort> faelle[] = {
        {Knoepfe::Ok, Antwort::Ok},
        {Knoepfe::WiederholenAbbrechen, Antwort::Abbrechen},
        {Knoepfe::OkAbbrechen, Antwort::Abbrechen},
        {Knoepfe::JaNein, Antwort::Nein},
    };
    for (const auto& [knoepfe, antwort] : faelle)
        EXPECT_EQ(abbruchantwort(knoepfe), antwort) << int(knoepfe);
}

// --- Filter syntax -------------------------------------------------------------

TEST(Dateifilter, AlteSyntaxWirdZuQtNamensfiltern) {
    // "*.*" becomes "*", a label without a bracket gets one built from its patterns, and "Leer||…"
    // yields nothing because its empty pattern field ends the list before any pair is complete.
    const std::pair<const char*, QStringList> faelle[] = {
        {"Qor-Dateien (*.qor)|*.qor|Alle Dateien (*.*)|*.*||", {"Qor-Dateien (*.qor)", "Alle Dateien (*)"}},
        {"Exe-Dateien (*.exe)|*.exe|Alle Dateien (*.*)|*.*||", {"Exe-Dateien (*.exe)", "Alle Dateien (*)"}},
        // Several patterns; the label's own bracket is rebuilt from them.
        {"Bilder (*.bmp;*.png)|*.bmp;*.png||", {"Bilder (*.bmp *.png)"}},
        {"Klips|*.asf||", {"Klips (*.asf)"}},
        // Without the closing "||"; an empty field ends the list early.
        {"Text (*.txt)|*.txt", {"Text (*.txt)"}},
        {"Leer||Qor (*.qor)|*.qor||", {}},
        {"Nur eine Bezeichnung", {}},
        {"", {}},
    };
    for (const auto& [alt, qt] : faelle)
        EXPECT_EQ(qtDateifilter(QString::fromUtf8(alt)), qt) << alt;
}

// --- The real dialogs ----------------------------------------------------------
// Nothing is installed; the dialog is found and operated from inside its
// own event loop, as a person would.

template <typename Dialog, typename Bedienung>
void bedieneNaechstenDialog(Bedienung bedienung) {
    // A zero-delay timer fires only once control returns to an event loop, which here is the
    // dialog's own modal loop, so activeModalWidget is that dialog.
    QTimer::singleShot(0, [bedienung] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        bedienung(*dialog);
    });
}

TEST(EchteDialoge, MeldungZeigtDeutscheKnoepfeUndLiefertDenGedruecktenKnopf) {
    // The German translation must be loaded for the button texts checked below.
    ASSERT_TRUE(deutscheOberflaeche(*qApp));
    ASSERT_EQ(dialogantworter(), nullptr);
    QStringList beschriftungen;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QString titel;
    bedieneNaechstenDialog<QMessageBox>([&](QMessageBox& box) {
        // The "&" mnemonic markers are stripped so that only the visible label is compared.
        for (QAbstractButton* knopf : box.buttons())
            beschriftungen << knopf->text().remove(u'&');
        symbol = box.icon();
        titel = box.windowTitle();
        EXPECT_EQ(box.text(), QStringLiteral("Bitte Werte prüfen\n"));
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Retry));
        box.button(QMessageBox::Retry)->click();
    });
    // meldung blocks in the box's event loop until the timer's lambda clicks Retry.
    EXPECT_EQ(meldung(nullptr, QStringLiteral("Bitte Werte prüfen\n"), QStringLiteral("QOR: Fehleingabe!"),
                      Symbol::Stop, Knoepfe::WiederholenAbbrechen),
              Antwort::Wiederholen);
    // Sorted so that the check does not depend on the order in which the box lays out its buttons.
    beschriftungen.sort();
    EXPECT_EQ(beschriftungen, (QStringList{"Abbrechen", "Wiederholen"}));
    // Symbol::Stop shows as the Critical icon.
    EXPECT_EQ(symbol, QMessageBox::Critical);
    EXPECT_EQ(titel, QStringLiteral("QOR: Fehleingabe!"));

    // Escape on a Yes/No box answers No.
    bedieneNaechstenDialog<QMessageBox>([](QMessageBox& box) { box.reject(); });
    // reject() stands for Escape; on a Yes/No box it gives Nein, matching abbruchantwort for
    // JaNein.
    EXPECT_EQ(meldung(nullptr, QStringLiteral("?"), QString(), Symbol::Frage, Knoepfe::JaNein), Antwort::Nein);
}

TEST(EchteDialoge, SpeicherdialogIstQtsEigenerOhneUeberschreibfrage) {
    const QString ordner = QDir::tempPath();
    bedieneNaechstenDialog<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Speichern"));
        EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_TRUE(d.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d.nameFilters(), (QStringList{"Qor-Dateien (*.qor)", "Alle Dateien (*)"}));
        // Compared as canonical paths so that a temporary folder reached through a symlink still
        // matches.
        EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(ordner).canonicalPath());
        d.selectFile(QStringLiteral("neu.qor"));
        static_cast<QDialog&>(d).accept(); // QFileDialog's own accept, as the button does
    });
    const QString pfad = dateiSpeichern(nullptr, QStringLiteral("Speichern"), QOR_FILTER, ordner);
    // Only the name and the canonical folder are compared, not the literal path string the dialog
    // returns.
    EXPECT_EQ(QFileInfo(pfad).fileName(), QStringLiteral("neu.qor"));
    EXPECT_EQ(QFileInfo(pfad).dir().canonicalPath(), QDir(ordner).canonicalPath());

    bedieneNaechstenDialog<QFileDialog>([](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        // AnyFile lets the open dialog accept a name that does not yet exist.
        EXPECT_EQ(d.fileMode(), QFileDialog::AnyFile) << "a typed name need not exist";
        d.reject();
    });
    // A rejected real dialog yields the empty string, as an exhausted answer queue does.
    EXPECT_EQ(dateiOeffnen(nullptr, QStringLiteral("Laden"), QOR_FILTER, ordner), QString());
}

} // namespace
} // namespace signalwerk
