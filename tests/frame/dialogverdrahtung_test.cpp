// The commands run the frame's one instance of each dialog with the
// selectors they set, and what the user confirms there reaches the sets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

#include "core/berechnung.h"
#include "frame/MainFrm.h"
#include "platform/hilfe/hilfe.h"
#include "resources/befehlsids.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

// A frame whose modal dialogs are filled in by the test: the fields given
// (by control id) get their texts, then OK is clicked.
struct Rahmen {
    Rahmen() {
        Rahmenprobe::modalAusfuehren(rahmen) = [this](QDialog& d) {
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

// Each parameter command runs its own dialog for its set and kind.
TEST(Dialogverdrahtung, JederBefehlSeinDialog) {
    const struct {
        int befehl;
        const char* titelteil;
    } faelle[] = {
        {SATZ1_AM, "AM-Modulator 1"},    {SATZ2_AM, "AM-Modulator 2"},
        {SATZ1_FM, "1"},                 {SATZ2_PM, "2"},
        {SATZ1_BANDBEGRENZUNG, "1"},     {SATZ2_DAEMPFUNGSVERZERRUNG, "2"},
        {SATZ1_PHASENVERZERRUNG, "1"},   {SATZ2_AM_DEMODULATION, "2"},
        {SATZ1_FM_DEMODULATION, "1"},    {SATZ2_PM_DEMODULATION, "2"},
    };
    Rahmen r;
    Rahmenprobe::modalAusfuehren(r.rahmen) = [&r](QDialog& d) { r.dialoge.push_back(&d); };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.befehl);
        const std::size_t vorher = r.dialoge.size();
        r.rahmen.befehl(f.befehl);
        ASSERT_EQ(r.dialoge.size(), vorher + 1);
        r.dialoge.back()->show(); // loads the title from the selectors
        EXPECT_TRUE(r.dialoge.back()->windowTitle().contains(QString::fromUtf8(f.titelteil)))
            << r.dialoge.back()->windowTitle().toStdString();
        r.dialoge.back()->hide();
    }
}

// Set 1 becomes FM with carrier 30 kHz and K = 20 kHz/V through its dialog:
// the frame's S(f) is what the chain computes for those values.
TEST(Dialogverdrahtung, FmDurchDenDialogGibtDasSpektrumDerKette) {
    Rahmen r;
    r.eingaben = {{557, QStringLiteral("30")}, {105, QStringLiteral("20")}};
    r.rahmen.befehl(SATZ1_FM);
    r.rahmen.berechneAlles();

    auto erwartet = std::make_unique<Parametersaetze>(startwerteBeiderSaetze());
    Modulatorsatz& m = (*erwartet)[0].modulator;
    m = (*erwartet)[0].fmModulator;
    m.modulationsart = FREQUENZMODULATION;
    m.traegerfrequenz = 30.0F;
    m.konstante = 20.0F;
    m.geaendert = 1;
    berechneAlles(*erwartet);

    const Linienspektrum& S = r.satz(1).signale.S;
    EXPECT_EQ(r.satz(1).modulator.modulationsart, FREQUENZMODULATION);
    EXPECT_EQ(S.re, (*erwartet)[0].signale.S.re);
    EXPECT_EQ(S.im, (*erwartet)[0].signale.S.im);
    // The lines lie around 30 kHz (line 60), spaced by the 5 kHz tone.
    EXPECT_GT(std::abs(S.re[60]) + std::abs(S.im[60]) + std::abs(S.re[70]) + std::abs(S.im[70]), 0.01);
    EXPECT_TRUE(r.rahmen.aktion(SATZ1_FM)->isChecked());
}

// "&Optionen" and the right mouse button in windows 1 to 4 run the display
// dialog of that window.
TEST(Dialogverdrahtung, OptionenJeFenster) {
    const struct {
        int befehl;
        const char* klasse;
        const char* titel; // empty: not checked here
    } faelle[] = {
        {OPTIONEN_FENSTER_1, "signalwerk::CAusgoptzeit", "Ausgabeoptionen für Signal 1"},
        {OPTIONEN_FENSTER_2, "signalwerk::CAusgoptzeit", "Ausgabeoptionen für Signal 2"},
        {OPTIONEN_FENSTER_3, "signalwerk::CAusgoptspektrum", "Ausgabeoptionen für Spektrum 1"},
        {OPTIONEN_FENSTER_4, "signalwerk::CAusgoptspektrum", "Ausgabeoptionen für Spektrum 2"},
        {OPTIONEN_FENSTER_5, "signalwerk::CAusgoptkomplex", ""},
        {OPTIONEN_FENSTER_6, "signalwerk::CDlgOrt", ""},
    };
    Rahmen r;
    Rahmenprobe::modalAusfuehren(r.rahmen) = [&r](QDialog& d) { r.dialoge.push_back(&d); };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.klasse);
        r.rahmen.befehl(f.befehl);
        QDialog* d = r.dialoge.back();
        EXPECT_STREQ(d->metaObject()->className(), f.klasse);
        d->show();
        if (*f.titel != 0) {
            EXPECT_EQ(d->windowTitle(), QString::fromUtf8(f.titel));
        }
        d->hide();
    }
    // The right mouse button in window 3.
    r.rahmen.befehl(FENSTER_3_OEFFNEN);
    QWidget* anzeige = r.rahmen.fenster().zeiger[2]->widget();
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(10, 10));
    QApplication::sendEvent(anzeige, &klick);
    r.dialoge.back()->show();
    EXPECT_EQ(r.dialoge.back()->windowTitle(), QStringLiteral("Ausgabeoptionen für Spektrum 1"));
}

// OK on the time options of window 2 writes back what it showed: a value
// shown in a field reads back as the same float.
TEST(Dialogverdrahtung, ZeitoptionenUnveraendertZurueck) {
    Rahmen r;
    r.rahmen.befehl(FENSTER_2_OEFFNEN);
    r.eingaben = {};
    Ausgabeoptionen& o = r.rahmen.ausgabeoptionen()[1];
    o.ordinateMax = 0.3F;
    r.rahmen.befehl(OPTIONEN_FENSTER_2); // OK without changes writes the shown values back
    EXPECT_EQ(o.ordinateMax, 0.3F);
    EXPECT_EQ(r.dialoge.size(), 1U);
}

// Return confirms: whichever button had the focus when a dialog was closed,
// the next opening puts the focus on a field (the coefficient dialog on
// "Zufall") and Return presses OK, never "Abbruch" or "Hilfe".
TEST(Dialogverdrahtung, ReturnBestaetigtBeimNaechstenOeffnen) {
    const struct {
        int befehl;
        const char* fokusKnopf; // the button that gets the focus on opening, or none
    } faelle[] = {
        {SATZ1_AM, nullptr},
        {SATZ1_FM, nullptr},
        {SATZ1_KOEFFIZIENTEN, "531"},
        {SATZ1_BANDBEGRENZUNG, nullptr},
        {SATZ1_DAEMPFUNGSVERZERRUNG, nullptr},
        {SATZ1_PHASENVERZERRUNG, nullptr},
        {SATZ1_AM_DEMODULATION, nullptr},
        {SATZ1_FM_DEMODULATION, nullptr},
        {SATZ1_PM_DEMODULATION, nullptr},
        {OPTIONEN_FENSTER_1, nullptr},
        {OPTIONEN_FENSTER_3, nullptr},
        {OPTIONEN_FENSTER_5, nullptr},
        {OPTIONEN_FENSTER_6, nullptr},
        {VIDEO_EINSTELLUNGEN, nullptr},
    };
    // OK of the video settings writes Qor.ini: into a folder of this test.
    const QTemporaryDir konfiguration;
    const QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
    Hilfeprotokoll hilfen;
    Rahmen r;
    Rahmenprobe::modalAusfuehren(r.rahmen) = [&r](QDialog& d) { r.dialoge.push_back(&d); };
    for (const auto& f : faelle) {
        r.rahmen.befehl(f.befehl);
        QDialog* d = r.dialoge.back();
        for (QPushButton* zuletzt : d->findChildren<QPushButton*>()) {
            if (zuletzt->objectName() == QStringLiteral("1") || !zuletzt->isEnabled()) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << d->metaObject()->className() << ", zuletzt \""
                                            << zuletzt->text().toStdString() << '"');
            d->show();
            QApplication::processEvents();
            zuletzt->setFocus();
            d->reject();
            r.rahmen.befehl(f.befehl);
            d->show();
            QApplication::processEvents();
            QWidget* fokus = d->focusWidget();
            ASSERT_NE(fokus, nullptr);
            if (f.fokusKnopf != nullptr) {
                EXPECT_EQ(fokus->objectName(), QString::fromUtf8(f.fokusKnopf));
                d->reject();
                continue;
            }
            EXPECT_EQ(qobject_cast<QPushButton*>(fokus), nullptr) << fokus->objectName().toStdString();
            QTest::keyClick(fokus, Qt::Key_Return);
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(d->result(), QDialog::Accepted);
            d->hide();
        }
    }
    EXPECT_TRUE(hilfen.anfragen.empty());
    qputenv("XDG_CONFIG_HOME", vorher);
}
