// The overview window: its frame, its button, how it closes, and what one
// paint puts on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/simulation.h"
#include "dialogs/ParameterDlg.h"
#include "dialogs/layout/parameteruebersicht.h"
#include "platform/zeichnen/zeichenflaeche.h"
#include "tests/markierer.h"

namespace signalwerk {
namespace {

// The test environment (qtanwendung.cpp) holds the application.
QApplication& anwendung() { return *qobject_cast<QApplication*>(QCoreApplication::instance()); }

// The tests compare these exact colour values, so a shade that is off by one fails them. The
// colours are set 1's text, set 2's text, and the grey behind each text cell and the dialog's
// face.
const QColor BLAU(0, 0, 255);
const QColor ROT(255, 0, 0);
const QColor GRAU(192, 192, 192);

// Each test gets fresh start values for both sets and a dialog built on them. Tests change the
// sets through satz() after the dialog exists, and the next paint reads them, as
// JedesBildLiestDieSaetzeNeu checks.
class Uebersichtsfenster : public testing::Test {
protected:
    // saetze_ is made in the initializer list, so the sets exist before the body builds the dialog
    // on them. anwendung() runs before any widget is created.
    Uebersichtsfenster() : saetze_(std::make_unique<Parametersaetze>(startwerteBeiderSaetze())) {
        anwendung();
        // saetze_ is declared before dialog_, so dialog_ is destroyed first and never outlives the
        // sets it was given.
        dialog_ = std::make_unique<CParameterDlg>(*saetze_);
    }

    // Sets are numbered from 1, as in the window titles: satz(1) is index 0 and satz(2) is index
    // 1. n is not range-checked.
    Parametersatz& satz(int n) { return (*saetze_)[n - 1]; }

    // How often `farbe` occurs in a rectangle of client pixels.
    int anzahl(QRect bereich, QColor farbe) const {
        // This counts on the dialog's drawing surface, so a paint must have happened first; each
        // test calls aufzeichnungEinesBildes or shows the window before counting.
        const Zeichenflaeche& bild = dialog_->bildflaeche();
        int n = 0;
        // Both bounds are inclusive, because QRect's right() and bottom() are left+width-1 and
        // top+height-1. QRect(40, 20, 150, 18) therefore visits 150 × 18 = 2700 pixels.
        for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
            for (int x = bereich.left(); x <= bereich.right(); ++x) {
                n += bild.clientpixel(QPoint(x, y)) == farbe ? 1 : 0;
            }
        }
        return n;
    }

    std::unique_ptr<Parametersaetze> saetze_;
    std::unique_ptr<CParameterDlg> dialog_;
};

// --- Frame and button ---------------------------------------------------------

TEST_F(Uebersichtsfenster, TitelOhneSystemmenueUndSchliessfeld) {
    EXPECT_EQ(dialog_->windowTitle(), "Parameter");
    EXPECT_TRUE(dialog_->isModal());
    const Qt::WindowFlags f = dialog_->windowFlags();
    // CustomizeWindowHint with the title hint, and without the system-menu and close hints, gives
    // a captioned frame with no close box. The closing tests below use the button and keys.
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(Uebersichtsfenster, EinzigerKnopfOkUnterDerLetztenZeileUndNichtVoreingestellt) {
    const QList<QPushButton*> knoepfe = dialog_->findChildren<QPushButton*>();
    ASSERT_EQ(knoepfe.size(), 1);
    // The button is found by the object name "1016", which the dialog gives it.
    QPushButton* ok = dialog_->findChild<QPushButton*>("1016");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    // The button is neither default nor autoDefault, yet Schliessweg expects Return and keypad
    // Enter to accept the dialog.
    EXPECT_FALSE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());

    // The lowest text cell: line 510 with the cell height of the font.
    Zeichenflaeche messen(QSize(10, 10));
    // This is the window's font size and weight with an empty face name. Adding its cell height to
    // 510, the y of the last text row, gives the line the button must start below; a cell height
    // of 21 puts it at 531.
    messen.waehleSchrift(Schrift{18, 400, false, QString()});
    const int letzteZeileUnten = 510 + messen.textmetrik().hoehe;
    EXPECT_GE(ok->geometry().top(), letzteZeileUnten);
    // contains() requires the whole button rectangle inside the dialog. On failure the message
    // prints the button's top-left corner.
    EXPECT_TRUE(dialog_->rect().contains(ok->geometry())) << ok->geometry().x() << "," << ok->geometry().y();
}

// Every text of both sets, with the longest rows there are, lies inside the
// client area above the button.
TEST_F(Uebersichtsfenster, AlleTexteHabenPlatz) {
    // There are three variants: the start values unchanged, one with FM, the
    // attenuation-distortion channel and extreme or negative values, and one with an envelope
    // demodulator and phase distortion.
    const std::vector<std::function<void(Parametersatz&)>> varianten = {
        [](Parametersatz&) {},
        [](Parametersatz& p) {
            p.modulator.modulationsart = FREQUENZMODULATION;
            p.modulator.konstante = 99.0F;
            p.modulator.traegerfrequenz = 100.0F;
            p.modulator.traegerphase = -180;
            p.kanalart = DAEMPFUNGSVERZERRUNGEN;
            p.gaussbandpass.mittenfrequenz = 120.0F;
            p.gaussbandpass.bandbreite = 200.0F;
            // Assigning {} first zeroes every demodulator field that the following lines do not
            // set.
            p.demodulator = {};
            p.demodulator.demodulationsart = FM_DEMODULATION;
            p.demodulator.synchron = 1;
            p.demodulator.untereBandgrenze = 120.0F;
            p.demodulator.obereBandgrenze = 120.0F;
            p.demodulator.verstaerkungsfaktor = 100.0F;
            p.demodulator.frequenzabweichung = -20.0F;
            p.demodulator.phasenabweichung = -90;
        },
        [](Parametersatz& p) {
            p.koeffizienten.amplitude[0] = 5.0F;
            p.koeffizienten.frequenz[0] = 10.0F;
            p.koeffizienten.phase[0] = 180.0F;
            p.demodulator.synchron = 0;
            p.demodulator.realerHuellkurvendemodulator = 1;
            p.demodulator.zeitkonstante = 10.0F;
            p.kanalart = PHASENVERZERRUNGEN;
            p.phasenverzerrung.grenzfrequenz = 400.0F;
        },
    };
    Zeichenflaeche messen(QSize(10, 10));
    messen.waehleSchrift(Schrift{18, 400, false, QString()});
    const int knopfOben = dialog_->okKnopf()->geometry().top();
    for (std::size_t v = 0; v < varianten.size(); ++v) {
        for (int n = 1; n <= 2; ++n) {
            // Both sets restart from startwerte(1) for each variant, so nothing changed by the
            // previous variant carries over.
            satz(n) = startwerte(1);
            varianten[v](satz(n));
        }
        const auto texte = uebersichtstexte(*saetze_);
        for (const Uebersichtstext& t : texte) {
            // Each text is measured after deutsch(), in the window's font, so the box has the size
            // the painted text takes.
            const QSize groesse = messen.textausdehnung(QString::fromStdString(deutsch(t.text)));
            const QRect kasten(QPoint(t.x, t.y), groesse);
            // Because right() is x+width-1, a text may end on the last column, BREITE-1, but not
            // beyond it. Its bottom row must lie strictly above the button's top row.
            EXPECT_LE(kasten.right(), CParameterDlg::BREITE - 1) << "variant " << v << ": " << deutsch(t.text);
            EXPECT_LT(kasten.bottom(), knopfOben) << "variant " << v << ": " << deutsch(t.text);
        }
    }
}

TEST_F(Uebersichtsfenster, LiegtAnDerLinkenOberenEckeDesArbeitsbereichs) {
    QWidget hauptfenster;
    hauptfenster.setGeometry(100, 80, 800, 600);
    QWidget arbeitsbereich(&hauptfenster);
    arbeitsbereich.setGeometry(0, 57, 800, 500);
    hauptfenster.show();
    // anEcke moves the dialog so its position equals the global top-left of the given work area.
    // The main window is shown first.
    dialog_->anEcke(&arbeitsbereich);
    EXPECT_EQ(dialog_->pos(), arbeitsbereich.mapToGlobal(QPoint(0, 0)));
    // The check fixes the number: 100 + 0 across and 80 + 57 = 137 down.
    EXPECT_EQ(dialog_->pos(), QPoint(100, 137));
}

// --- Closing ----------------------------------------------------------------

struct Schliessen {
    // The name also becomes the test's name suffix, through the generator in
    // INSTANTIATE_TEST_SUITE_P, and is what PrintTo prints.
    const char* name;
    std::function<void(CParameterDlg&)> tun;
    // Whether the window must be hidden after tun runs. ergebnis is checked only when this is
    // true.
    bool schliesst;
    int ergebnis; // QDialog::Accepted or Rejected, if it closes
};

// gtest calls this to show a failing parameter, so only the name is printed and not the
// std::function.
void PrintTo(const Schliessen& s, std::ostream* os) { *os << s.name; }

// Keys go to the focused widget, the button, as they would from the keyboard.
std::function<void(CParameterDlg&)> taste(int taste, Qt::KeyboardModifiers modifikatoren = Qt::NoModifier) {
    // The lambda captures by value, so taste and modifikatoren stay valid after taste() returns.
    // sendEvent delivers press and release at once, so visibility can be checked as soon as tun
    // returns.
    return [=](CParameterDlg& d) {
        QKeyEvent druck(QEvent::KeyPress, taste, modifikatoren);
        QApplication::sendEvent(d.okKnopf(), &druck);
        QKeyEvent los(QEvent::KeyRelease, taste, modifikatoren);
        QApplication::sendEvent(d.okKnopf(), &los);
    };
}

class Schliessweg : public testing::TestWithParam<Schliessen> {};

TEST_P(Schliessweg, BeendetDasFenster) {
    anwendung();
    const auto saetze = std::make_unique<Parametersaetze>(startwerteBeiderSaetze());
    // Each case builds its own dialog, because this parameterized suite has no fixture.
    CParameterDlg dialog(*saetze);
    // open() shows the dialog without blocking, unlike exec(), so the test can go on to drive it.
    dialog.open();
    ASSERT_TRUE(dialog.isVisible());
    GetParam().tun(dialog);
    EXPECT_EQ(dialog.isVisible(), !GetParam().schliesst);
    if (GetParam().schliesst) {
        EXPECT_EQ(dialog.result(), GetParam().ergebnis);
    }
    // This hides the window in the AndereTaste case, where the key left it open.
    dialog.hide();
}

// There are five ways: the button, Return, keypad Enter and Escape, where Escape must reject, plus
// the key A, which must leave the window open. Its ergebnis of 0 is never checked.
INSTANTIATE_TEST_SUITE_P(
    Wege, Schliessweg,
    testing::Values(Schliessen{"KnopfOk", [](CParameterDlg& d) { d.okKnopf()->click(); }, true, QDialog::Accepted},
                    Schliessen{"Eingabetaste", taste(Qt::Key_Return), true, QDialog::Accepted},
                    Schliessen{"EnterDesZiffernblocks", taste(Qt::Key_Enter, Qt::KeypadModifier), true,
                               QDialog::Accepted},
                    Schliessen{"Escape", taste(Qt::Key_Escape), true, QDialog::Rejected},
                    Schliessen{"AndereTaste", taste(Qt::Key_A), false, 0}),
    [](const testing::TestParamInfo<Schliessen>& info) { return std::string(info.param.name); });

// --- One paint ----------------------------------------------------------------

TEST_F(Uebersichtsfenster, AufzeichnungEnthaeltJedenTextMitFarbeSchriftUndHintergrund) {
    // Set 2 is activated so that the recording holds texts in both colours.
    satz(2).aktiv = 1;
    const auto aufzeichnung = dialog_->aufzeichnungEinesBildes();
    const auto texte = uebersichtstexte(*saetze_);
    // The recording has one call per text, in the order of uebersichtstexte, so index i pairs the
    // same text on both sides.
    ASSERT_EQ(aufzeichnung.size(), texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const Zeichenaufruf& a = aufzeichnung[i];
        SCOPED_TRACE(deutsch(texte[i].text));
        EXPECT_EQ(a.art, Zeichenart::Text);
        EXPECT_EQ(a.text.toStdString(), deutsch(texte[i].text));
        ASSERT_EQ(a.punkte.size(), 1U);
        EXPECT_EQ(a.punkte[0], QPoint(texte[i].x, texte[i].y));
        EXPECT_EQ(a.textfarbe, texte[i].satz == Satz::Eins ? BLAU : ROT);
        EXPECT_EQ(a.hintergrundmodus, Hintergrundmodus::Deckend);
        EXPECT_EQ(a.hintergrundfarbe, GRAU);
        EXPECT_EQ(a.schrift, (Schrift{18, 400, false, QStringLiteral("Liberation Sans")}));
        EXPECT_EQ(a.abbildung, Abbildungsmodus::Text);
        EXPECT_EQ(a.horizontal, HAusrichtung::Links);
        EXPECT_EQ(a.vertikal, VAusrichtung::Oben);
        EXPECT_FALSE(a.xorModus);
    }
    // Spot checks independent of the list of texts.
    EXPECT_EQ(aufzeichnung.front().text, "Parametersatz 1");
    // The two headings sit at y 20, at x 40 and x 330. The pixel tests below split the window into
    // halves at that x of 330.
    EXPECT_EQ(aufzeichnung.front().punkte[0], QPoint(40, 20));
    const auto zweiter = std::find_if(aufzeichnung.begin(), aufzeichnung.end(),
                                      [](const Zeichenaufruf& a) { return a.text == "Parametersatz 2"; });
    ASSERT_NE(zweiter, aufzeichnung.end());
    EXPECT_EQ(zweiter->punkte[0], QPoint(330, 20));
    EXPECT_EQ(zweiter->textfarbe, ROT);
}

// Headings, labels and units go through the translation, with the set's
// number put in afterwards; the values do not.
TEST_F(Uebersichtsfenster, TexteGehenDurchDieUebersetzung) {
    // The marker translator is installed for the context "Parameteruebersicht" and removed right
    // after one paint. Texts that went through translation come out in angle brackets; "0.8", a
    // value, must appear without them.
    Markierer markierer("Parameteruebersicht");
    ASSERT_TRUE(QCoreApplication::installTranslator(&markierer));
    const auto aufzeichnung = dialog_->aufzeichnungEinesBildes();
    QCoreApplication::removeTranslator(&markierer);
    QStringList texte;
    for (const Zeichenaufruf& a : aufzeichnung) {
        texte << a.text;
    }
    for (const char* text : {"<Parametersatz 1>", "<Amplitude : >", "0.8", "<V>", "<ZSB-AM>"}) {
        EXPECT_TRUE(texte.contains(QString::fromUtf8(text))) << text << "\n" << texte.join('|').toStdString();
    }
}

// A unit stands a blank's width behind its value however long the value
// is; where the value is short it stays in its column.
TEST_F(Uebersichtsfenster, EinheitStehtNichtAmWert) {
    struct Fall {
        const char* wert;
        const char* einheit;
        std::function<void(Parametersatz&)> setze;
    };
    const Fall faelle[] = {
        {"120.0", "kHz", [](Parametersatz& p) { p.modulator.traegerfrequenz = 120.0F; }},
        {"50.0", "kHz", [](Parametersatz&) {}},
        {"123456", "V", [](Parametersatz& p) { p.modulator.konstante = 123456.0F; }},
        {"-180", "Grad", [](Parametersatz& p) { p.modulator.traegerphase = -180; }},
    };
    Zeichenflaeche messen(QSize(10, 10));
    messen.waehleSchrift(Schrift{18, 400, false, STANDARDSCHRIFTART});
    // One blank's width, measured in the window's font, is the gap the rule below uses.
    const int blank = messen.textausdehnung(QStringLiteral(" ")).width();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wert);
        satz(1) = startwerte(1);
        fall.setze(satz(1));
        const auto aufzeichnung = dialog_->aufzeichnungEinesBildes();
        const auto wert = std::find_if(aufzeichnung.begin(), aufzeichnung.end(),
                                       [&](const Zeichenaufruf& a) { return a.text == fall.wert; });
        ASSERT_NE(wert, aufzeichnung.end());
        // The unit is recorded right after its value, so std::next of the value's call is the
        // unit.
        const auto einheit = std::next(wert);
        ASSERT_NE(einheit, aufzeichnung.end());
        EXPECT_EQ(einheit->text, fall.einheit);
        EXPECT_EQ(einheit->punkte[0].y(), wert->punkte[0].y());
        const int wertEnde = wert->punkte[0].x() + messen.textausdehnung(wert->text).width();
        // The rule is unit x = max(value x + 40, value end + blank). A value at x 100 that is 30
        // wide puts its unit at 140 when the blank is under 10; a 60-wide value puts it at 160
        // plus the blank.
        EXPECT_EQ(einheit->punkte[0].x(), std::max(wert->punkte[0].x() + 40, wertEnde + blank));
    }
}

// The sets are read when painting, not when the window is made.
TEST_F(Uebersichtsfenster, JedesBildLiestDieSaetzeNeu) {
    ASSERT_FALSE(dialog_->aufzeichnungEinesBildes().empty());
    // With set 1 now inactive and set 2 inactive from the start, a paint records nothing.
    satz(1).aktiv = 0;
    EXPECT_TRUE(dialog_->aufzeichnungEinesBildes().empty());
    satz(2).aktiv = 1;
    satz(2).kanalart = BANDBEGRENZUNG;
    const auto aufzeichnung = dialog_->aufzeichnungEinesBildes();
    const bool mitBandbegrenzung =
        std::any_of(aufzeichnung.begin(), aufzeichnung.end(), [](const Zeichenaufruf& a) {
            // "Bandbegrenzung" is expected in red at (350, 310), 20 pixels right of set 2's column
            // edge at 330.
            return a.text == "Bandbegrenzung" && a.punkte[0] == QPoint(350, 310) && a.textfarbe == ROT;
        });
    EXPECT_TRUE(mitBandbegrenzung);
}

TEST_F(Uebersichtsfenster, TexteStehenBlauAufDemGrauDesDialogs) {
    dialog_->aufzeichnungEinesBildes();
    const Zeichenflaeche& bild = dialog_->bildflaeche();
    // The client area must be exactly BREITE × HOEHE, or the fixed pixel positions below lose
    // their meaning.
    ASSERT_EQ(bild.clientgroesse(), QSize(CParameterDlg::BREITE, CParameterDlg::HOEHE));
    // The dialog's face is the grey of the text cells: the cell of
    // "Parametersatz 1" and the pixels around it are one grey.
    EXPECT_EQ(dialog_->palette().color(QPalette::Window), GRAU);
    // The points checked are the heading's origin, two pixels left of it, the top-left corner and
    // the right edge at y 540.
    for (const QPoint p : {QPoint(40, 20), QPoint(38, 20), QPoint(0, 0), QPoint(CParameterDlg::BREITE - 1, 540)}) {
        EXPECT_EQ(bild.clientpixel(p), GRAU) << p.x() << "," << p.y();
    }
    // The heading's letters are blue, there is nothing red in the window.
    EXPECT_GT(anzahl(QRect(40, 20, 150, 18), BLAU), 50);
    EXPECT_EQ(anzahl(QRect(0, 0, CParameterDlg::BREITE, 540), ROT), 0);
    // Set 2 is inactive: its column stays empty grey.
    const QRect rechts(330, 0, CParameterDlg::BREITE - 330, 540);
    // A region is all grey only when its grey count equals width × height.
    EXPECT_EQ(anzahl(rechts, GRAU), rechts.width() * rechts.height());
}

TEST_F(Uebersichtsfenster, NurSatz2LaesstDieLinkeHaelfteLeer) {
    satz(1).aktiv = 0;
    satz(2).aktiv = 1;
    dialog_->aufzeichnungEinesBildes();
    const QRect links(0, 0, 330, 540);
    // This mirrors TexteStehenBlauAufDemGrauDesDialogs: with only set 2 active, the left column up
    // to x 330 stays fully grey.
    EXPECT_EQ(anzahl(links, GRAU), links.width() * links.height());
    EXPECT_GT(anzahl(QRect(330, 20, 150, 18), ROT), 50);
    EXPECT_EQ(anzahl(QRect(0, 0, CParameterDlg::BREITE, 540), BLAU), 0);
}

TEST_F(Uebersichtsfenster, OhneAktivenSatzNurDerKnopf) {
    satz(1).aktiv = 0;
    dialog_->aufzeichnungEinesBildes();
    // With no active set, everything above the button's top row must be grey.
    const QRect ueberDemKnopf(0, 0, CParameterDlg::BREITE, dialog_->okKnopf()->geometry().top());
    EXPECT_EQ(anzahl(ueberDemKnopf, GRAU), ueberDemKnopf.width() * ueberDemKnopf.height());
}

// Opening the window again shows the sets as they are then.
TEST_F(Uebersichtsfenster, JedesOeffnenZeigtDenAktuellenStand) {
    const QRect ueberschrift(40, 20, 150, 18);
    dialog_->show();
    // processEvents lets the paint that show() schedules run before the pixels are counted.
    QApplication::processEvents();
    EXPECT_GT(anzahl(ueberschrift, BLAU), 50);
    dialog_->hide();
    satz(1).aktiv = 0;
    dialog_->show();
    QApplication::processEvents();
    // After hiding the window and deactivating set 1, showing it again repaints from the current
    // sets, so the heading is gone.
    EXPECT_EQ(anzahl(ueberschrift, BLAU), 0);
    dialog_->hide();
}

// Its picture for a lab report is the overview as the window shows it,
// on a white page instead of the dialog's grey face; Ctrl+C puts it on the
// clipboard.
TEST_F(Uebersichtsfenster, BildWieImFensterAufWeissUndKopieren) {
    satz(2).aktiv = 1;
    dialog_->show();
    QApplication::processEvents();
    const Bild bild = dialog_->bild();
    EXPECT_EQ(bild.titel, QStringLiteral("Parameter"));
    ASSERT_EQ(bild.teile.size(), 1U);
    EXPECT_EQ(bild.hintergrund, QColor(Qt::white));
    EXPECT_EQ(bild.teile[0].hintergrund, QColor(Qt::white));
    // The page surface is the size of the part's place and records its calls, so the part's
    // drawing can be compared call by call with the screen's.
    Zeichenflaeche seite(bild.teile[0].platz.size());
    seite.setzeAufzeichnung(true);
    bild.teile[0].zeichne(seite);
    const auto schirm = dialog_->aufzeichnungEinesBildes();
    ASSERT_EQ(seite.aufzeichnung().size(), schirm.size());
    for (std::size_t i = 0; i < schirm.size(); ++i) {
        const Zeichenaufruf& a = seite.aufzeichnung()[i];
        EXPECT_EQ(a.text, schirm[i].text);
        EXPECT_EQ(a.punkte, schirm[i].punkte);
        EXPECT_EQ(a.textfarbe, schirm[i].textfarbe);
        // Text, points and colour match the screen; only the background behind text differs and is
        // white.
        EXPECT_EQ(a.hintergrundfarbe, QColor(Qt::white)) << a.text.toStdString();
    }
    const QImage seitenbild = rasterbild(bild, 1);
    bool grau = false;
    // The rendered page is scanned until the first grey pixel, if any.
    for (int y = 0; y < seitenbild.height() && !grau; ++y)
        for (int x = 0; x < seitenbild.width() && !grau; ++x)
            grau = QColor(seitenbild.pixel(x, y)) == GRAU;
    EXPECT_FALSE(grau);

    // The clipboard is cleared first, so any data found afterwards can only come from the Ctrl+C
    // sent to the dialog.
    QGuiApplication::clipboard()->clear();
    QKeyEvent kopieren(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(dialog_.get(), &kopieren);
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(daten, nullptr);
    EXPECT_TRUE(daten->hasImage());
    EXPECT_TRUE(daten->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_TRUE(dialog_->isVisible()); // copying does not close it
    dialog_->hide();
}

} // namespace
} // namespace signalwerk
