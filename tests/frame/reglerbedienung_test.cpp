// The "Regler" dock under a person's hands: the mouse on a slider's handle,
// keys while a slider is held or a number field has the keyboard, typed
// numbers, and undo and redo through all of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datei/einstellungsdatei.h"
#include "dialogs/layout/stellgroessen.h"
#include "frame/MainFrm.h"
#include "frame/regler.h"
#include "frame/rueckgaengig.h"
#include "platform/dialogdienst.h"
#include "platform/hilfe/hilfe.h"
#include "resources/befehlsids.h"
#include "tests/frame/rahmenprobe.h"
#include "tests/frame/reglerzeile.h"

using namespace signalwerk;

namespace {

const Stellgroesse& traeger() { return groesse("Trägerfrequenz", "kHz"); }

// The mouse as the window system gives it, through the frame's window: a
// modal window blocks it there as it blocks a person's hand.
QPoint imFenster(QWidget& w, QPoint p) { return w.mapTo(w.window(), p); }
QWindow* fensterVon(QWidget& w) { return w.window()->windowHandle(); }
void druecke(QWidget& w, QPoint p) { QTest::mousePress(fensterVon(w), Qt::LeftButton, {}, imFenster(w, p)); }
void ziehe(QWidget& w, QPoint p) { QTest::mouseMove(fensterVon(w), imFenster(w, p)); }
void lasseLos(QWidget& w, QPoint p) { QTest::mouseRelease(fensterVon(w), Qt::LeftButton, {}, imFenster(w, p)); }

// The middle of a slider's handle, where a person takes it.
QPoint griff(QSlider& s) {
    QStyleOptionSlider o;
    o.initFrom(&s);
    o.orientation = s.orientation();
    o.minimum = s.minimum();
    o.maximum = s.maximum();
    o.sliderPosition = s.sliderPosition();
    o.sliderValue = s.value();
    o.singleStep = s.singleStep();
    o.pageStep = s.pageStep();
    o.upsideDown = s.invertedAppearance() != (o.direction == Qt::RightToLeft);
    o.subControls = QStyle::SC_All;
    return s.style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, &s).center();
}

// The frame, shown and active, with the dock open. Its modal dialogs run as
// modal dialogs do; `imDialog` is what happens while one is open, then it
// closes.
struct Bedienung {
    Bedienung() {
        Rahmenprobe::modalAusfuehren(rahmen) = [this](QDialog& d) {
            QTimer::singleShot(0, &d, [this, &d] {
                imDialog();
                d.reject();
            });
            d.exec();
        };
        rahmen.resize(1400, 900);
        rahmen.show();
        rahmen.regler().show();
        rahmen.activateWindow();
        QApplication::setActiveWindow(&rahmen);
    }
    // The keys go to the active window; the platform may take a moment.
    bool aktiv() { return QTest::qWaitFor([this] { return QApplication::activeWindow() == &rahmen; }); }

    Parametersatz& satz(int n) { return rahmen.saetze()[n - 1]; }
    float traegerfrequenz() { return satz(1).modulator.traegerfrequenz; }
    QSlider& schieber(const Stellgroesse& g) { return *rahmen.regler().schieber(g); }
    QDoubleSpinBox& feld(const Stellgroesse& g) { return *rahmen.regler().zahlenfeld(g); }
    // The names of the undo steps, oldest first, up to the current one.
    std::vector<std::string> schritte() {
        std::vector<std::string> namen;
        const QUndoStack& stapel = rahmen.protokoll().stapel();
        for (int i = 0; i < stapel.index(); ++i) {
            namen.push_back(stapel.text(i).toStdString());
        }
        return namen;
    }
    // A drag of the handle by `pixel`, released where it ends.
    void zieheGriff(QSlider& s, int pixel) {
        const QPoint start = griff(s);
        druecke(s, start);
        ziehe(s, start + QPoint(pixel, 0));
        lasseLos(s, start + QPoint(pixel, 0));
    }
    // A drag of the handle by `pixel` during which `oeffnen` opens a window;
    // the button comes up while the window is open, and again after it.
    void zieheMitFenster(QSlider& s, int pixel, const std::function<void(Bedienung&)>& oeffnen) {
        const QPoint ende = griff(s) + QPoint(pixel, 0);
        druecke(s, griff(s));
        ziehe(s, ende);
        imDialog = [&] { lasseLos(s, ende); };
        oeffnen(*this);
        imDialog = [] {};
        lasseLos(s, ende);
    }
    // A typed entry, confirmed with Return.
    void tippe(QDoubleSpinBox& f, const QString& text) {
        f.setFocus();
        f.selectAll();
        QTest::keyClicks(&f, text);
        QTest::keyClick(&f, Qt::Key_Return);
    }

    Antwortvorrat antworten;
    CMainFrame rahmen;
    std::function<void()> imDialog = [] {};
};

} // namespace

// A window that opens while the mouse holds a slider takes the mouse: its
// release never reaches the slider. The drag ends when the window opens (or
// before the command that opens it), as its own step; what follows is
// recorded step by step, and undo takes back one change at a time.
TEST(Reglerbedienung, FensterMittenImZiehenBeendetDenZug) {
    const std::string zug = "Trägerfrequenz (Parametersatz 1)";
    const struct {
        const char* wie;
        std::function<void(Bedienung&)> oeffnen;
        std::vector<std::string> schritte;
    } faelle[] = {
        {"F7", [](Bedienung& b) { QTest::keyClick(&b.rahmen, Qt::Key_F7); }, {zug, "Versuch 7"}},
        {"Strg+S", [](Bedienung& b) { QTest::keyClick(&b.rahmen, Qt::Key_S, Qt::ControlModifier); }, {zug}},
        {"ein Fenster über dem Rahmen",
         [](Bedienung& b) {
             QDialog fenster(&b.rahmen);
             QTimer::singleShot(0, &fenster, [&] {
                 b.imDialog();
                 fenster.reject();
             });
             fenster.exec();
         },
         {zug}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wie);
        Bedienung b;
        ASSERT_TRUE(b.aktiv());
        QSlider& s = b.schieber(traeger());
        b.zieheMitFenster(s, 40, f.oeffnen);
        EXPECT_FALSE(s.isSliderDown());
        EXPECT_FALSE(b.rahmen.protokoll().laeuft());
        EXPECT_EQ(b.schritte(), f.schritte);

        // Later changes are steps of their own.
        const float vorher = b.traegerfrequenz();
        b.rahmen.befehl(SATZ2_AKTIV);
        ASSERT_TRUE(istAktiv(b.satz(2)));
        b.zieheGriff(b.schieber(traeger()), -60);
        ASSERT_NE(b.traegerfrequenz(), vorher);
        b.rahmen.befehl(RUECKGAENGIG);
        EXPECT_EQ(b.traegerfrequenz(), vorher);
        EXPECT_TRUE(istAktiv(b.satz(2)));
        b.rahmen.befehl(RUECKGAENGIG);
        EXPECT_FALSE(istAktiv(b.satz(2)));
        EXPECT_EQ(b.traegerfrequenz(), vorher);
        EXPECT_EQ(b.schritte(), f.schritte);
    }
}

// Undo or redo while the mouse holds a slider: the drag ends first, as its
// own step, then the key does its work; handle and field show the value the
// set holds, and the mouse moves nothing more until it takes the handle
// again.
TEST(Reglerbedienung, RueckgaengigImZiehen) {
    Bedienung b;
    ASSERT_TRUE(b.aktiv());
    b.tippe(b.feld(traeger()), QStringLiteral("60"));
    ASSERT_EQ(b.traegerfrequenz(), 60.0F);
    QSlider& s = b.schieber(traeger());
    const QPoint start = griff(s);
    druecke(s, start);
    ziehe(s, start + QPoint(40, 0));
    const float gezogen = b.traegerfrequenz();
    ASSERT_NE(gezogen, 60.0F);
    QTest::keyClick(&b.rahmen, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(b.traegerfrequenz(), 60.0F);
    EXPECT_EQ(b.feld(traeger()).value(), 60.0);
    EXPECT_EQ(s.value(), stellung(traeger(), 60.0F));
    ziehe(s, start + QPoint(80, 0));
    lasseLos(s, start + QPoint(80, 0));
    EXPECT_EQ(b.traegerfrequenz(), 60.0F);
    EXPECT_EQ(s.value(), stellung(traeger(), 60.0F));
    QTest::keyClick(&b.rahmen, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(b.traegerfrequenz(), gezogen);
    EXPECT_EQ(b.feld(traeger()).value(), static_cast<double>(gezogen));
}

// Undo and redo keys while a number field of the dock has the keyboard are
// the menu's, not the field's own text undo.
TEST(Reglerbedienung, RueckgaengigAusDemZahlenfeld) {
    const struct {
        const char* taste;
        Qt::KeyboardModifiers modifikatoren;
        Qt::Key key;
        float danach;
    } faelle[] = {
        {"Strg+Z", Qt::ControlModifier, Qt::Key_Z, 50.0F},
        {"Strg+Umschalt+Z", Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, 70.0F},
        {"Strg+Y", Qt::ControlModifier, Qt::Key_Y, 70.0F},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.taste);
        Bedienung b;
        ASSERT_TRUE(b.aktiv());
        QDoubleSpinBox& feld = b.feld(traeger());
        b.tippe(feld, QStringLiteral("70"));
        ASSERT_EQ(b.traegerfrequenz(), 70.0F);
        if (f.danach == 70.0F) {
            b.rahmen.befehl(RUECKGAENGIG);
            ASSERT_EQ(b.traegerfrequenz(), 50.0F);
        }
        feld.setFocus();
        ASSERT_TRUE(feld.hasFocus());
        QTest::keyClick(&feld, f.key, f.modifikatoren);
        EXPECT_EQ(b.traegerfrequenz(), f.danach);
        EXPECT_EQ(feld.value(), static_cast<double>(f.danach));
    }
}

// What a person types into a number field is taken as typed ('.' or ',' as
// the decimal separator, the dialog's own check), or left with a word in
// the status bar; never turned silently into another value.
TEST(Reglerbedienung, GetippteZahlen) {
    const Stellgroesse& tau = groesse("Zeitkonstante", "ms");
    const Stellgroesse& phase = groesse("Phasenabweichung", "Grad");
    const Stellgroesse& fmKonstante = groesse("Modulatorkonstante", "kHz/V");
    const auto nichts = [](Bedienung&) {};
    // A real envelope demodulator has a time constant.
    const auto huellkurve = [](Bedienung& b) {
        for (Demodulatorsatz* d : {&b.satz(1).demodulator, &b.satz(1).amDemodulator}) {
            d->synchron = 0;
            d->realerHuellkurvendemodulator = 1;
        }
        b.rahmen.regler().nachfuehren();
    };
    const auto fm = [](Bedienung& b) { b.rahmen.befehl(VERSUCH_8); };
    const struct {
        const char* text;
        std::function<void(Bedienung&)> vorbereiten; // shows the row
        const Stellgroesse* g;
        float wert;       // what the set holds afterwards
        const char* wort; // in the status bar, "" for none
    } faelle[] = {
        {"55.5", nichts, &traeger(), 55.5F, ""},
        {"55,5", nichts, &traeger(), 55.5F, ""},
        {"55.123456", nichts, &traeger(), 55.123456F, ""},
        {"0.3", huellkurve, &tau, 0.3F, ""},
        {"0,07", huellkurve, &tau, 0.07F, ""},
        {"150", fm, &fmKonstante, 150.0F, ""},
        {"500", nichts, &traeger(), 50.0F, "nicht zulässig"},
        {"5", nichts, &traeger(), 50.0F, "nicht zulässig"},
        {"1e", nichts, &traeger(), 50.0F, "Bitte geben Sie eine Zahl ein."},
        {"2.5", nichts, &phase, 0.0F, "Bitte geben Sie eine ganze Zahl ein."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        Bedienung b;
        f.vorbereiten(b);
        const float vorher = f.g->wert(b.satz(1));
        QDoubleSpinBox* feld = b.rahmen.regler().zahlenfeld(*f.g);
        ASSERT_NE(feld, nullptr);
        b.tippe(*feld, QString::fromUtf8(f.text));
        EXPECT_EQ(f.g->wert(b.satz(1)), f.wert);
        EXPECT_EQ(static_cast<float>(feld->value()), f.wert);
        const QString meldung = b.rahmen.statusBar()->currentMessage();
        if (*f.wort == '\0') {
            EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
            EXPECT_EQ(b.schritte().back(), std::string(f.g->name) + " (Parametersatz 1)");
        } else {
            EXPECT_TRUE(meldung.contains(QString::fromUtf8(f.wort))) << meldung.toStdString();
            EXPECT_EQ(f.g->wert(b.satz(1)), vorher);
        }
    }
}

// After a preset the dock shows the set the preset made active; a set that
// is off says so above its rows.
TEST(Reglerbedienung, FolgtDemAktivenSatz) {
    for (int versuch : {VERSUCH_1, VERSUCH_5, VERSUCH_11}) {
        SCOPED_TRACE(versuch);
        Bedienung b;
        const auto* hinweis = b.rahmen.regler().findChild<QLabel*>(QStringLiteral("hinweis"));
        ASSERT_NE(hinweis, nullptr);
        b.rahmen.regler().waehleSatz(2);
        EXPECT_FALSE(hinweis->isHidden());
        EXPECT_TRUE(hinweis->text().contains(QStringLiteral("Parametersatz 2 ist nicht aktiv")));
        b.rahmen.befehl(versuch);
        EXPECT_EQ(b.rahmen.regler().satzNummer(), 1);
        EXPECT_TRUE(hinweis->isHidden());
        b.rahmen.regler().waehleSatz(2);
        EXPECT_FALSE(hinweis->isHidden());
        b.rahmen.befehl(SATZ2_AKTIV);
        EXPECT_TRUE(hinweis->isHidden());
    }
}

// F1 with the keyboard in the dock is the first experiment's key, as
// everywhere in the frame; the dock's "Hilfe" button asks for its page.
TEST(Reglerbedienung, F1ImDockIstVersuch1UndHilfeHatEinenKnopf) {
    for (QWidget* (*ziel)(Bedienung&) : {+[](Bedienung& b) -> QWidget* { return &b.feld(traeger()); },
                                         +[](Bedienung& b) -> QWidget* { return &b.schieber(traeger()); }}) {
        Bedienung b;
        ASSERT_TRUE(b.aktiv());
        Hilfeprotokoll protokoll;
        QWidget* w = ziel(b);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_F1);
        EXPECT_EQ(b.rahmen.versuchNummer(), 1);
        EXPECT_TRUE(protokoll.anfragen.empty());
    }
    Bedienung b;
    ASSERT_TRUE(b.aktiv());
    Hilfeprotokoll protokoll;
    auto* knopf = b.rahmen.regler().findChild<QPushButton*>(QStringLiteral("hilfe"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), QStringLiteral("Hilfe"));
    knopf->click();
    const Hilfeanfrage regler{QStringLiteral("Qor.hlp"), Hilfeeinstieg::Schluesselwort, QStringLiteral("Regler"), -1};
    EXPECT_EQ(protokoll.anfragen, (std::vector<Hilfeanfrage>{regler}));
}

// The dock scrolls rather than make the frame taller than it is.
TEST(Reglerbedienung, DockRolltStattDenRahmenZuStrecken) {
    Bedienung b;
    b.rahmen.befehl(VERSUCH_1);
    EXPECT_LT(b.rahmen.minimumSizeHint().height(), 400);
    b.rahmen.resize(1000, 400);
    QApplication::processEvents();
    EXPECT_LE(b.rahmen.regler().geometry().bottom(), b.rahmen.height());
}

namespace {

// The settings file of the frame's state. Left out: the windows, which undo
// does not touch, and the change flags, which say what the next picture
// recomputes and not what a value is (undo raises them all; loading a file
// raises them anyway).
std::vector<char> datei(CMainFrame& r) {
    std::array<std::int32_t, FENSTERANZAHL> offen{};
    auto saetze = std::make_unique<Parametersaetze>(r.saetze());
    for (Parametersatz& s : *saetze) {
        s.kanalIdealGeaendert = 0;
        s.koeffizienten.geaendert = s.bandbegrenzung.geaendert = s.gaussbandpass.geaendert = 0;
        s.phasenverzerrung.geaendert = 0;
        for (Modulatorsatz* m : {&s.modulator, &s.amModulator, &s.fmModulator, &s.pmModulator}) {
            m->geaendert = 0;
        }
        for (Demodulatorsatz* d : {&s.demodulator, &s.amDemodulator, &s.fmDemodulator, &s.pmDemodulator}) {
            d->geaendert = 0;
        }
    }
    auto ausgabe = r.ausgabeoptionen();
    auto komplex = r.komplexoptionen();
    return schreibeEinstellungen({*saetze, ausgabe, komplex, offen});
}

// How many of the file's slots (one value each) differ.
int verschiedeneWerte(const std::vector<char>& a, const std::vector<char>& b) {
    if (a.size() != b.size()) {
        return -1;
    }
    int anzahl = 0;
    for (std::size_t i = 0; i < a.size(); i += SLOTBREITE) {
        const std::size_t breite = std::min<std::size_t>(SLOTBREITE, a.size() - i);
        anzahl += std::memcmp(a.data() + i, b.data() + i, breite) != 0 ? 1 : 0;
    }
    return anzahl;
}

} // namespace

// A student's session: a drag that a preset's window cuts short, then
// twenty changes of every kind, each one step. Undoing them one by one
// gives back the file as it was before each change, value for value, and
// redoing them the file after it.
TEST(Reglerbedienung, ZwanzigSchritteZurueckUndVorVerlierenNichts) {
    Bedienung b;
    ASSERT_TRUE(b.aktiv());
    b.zieheMitFenster(b.schieber(traeger()), 40, [](Bedienung& b) { QTest::keyClick(&b.rahmen, Qt::Key_F7); });

    const auto zug = [&b](const char* name, const char* einheit, int pixel) {
        return [&b, name, einheit, pixel] { b.zieheGriff(b.schieber(groesse(name, einheit)), pixel); };
    };
    const auto tippen = [&b](const char* name, const char* einheit, const char* text) {
        return [&b, name, einheit, text] { b.tippe(b.feld(groesse(name, einheit)), QString::fromUtf8(text)); };
    };
    const auto befehl = [&b](int id) { return [&b, id] { b.rahmen.befehl(id); }; };
    const auto imSatz = [&b](int satz, std::function<void()> aenderung) {
        return [&b, satz, aenderung] {
            b.rahmen.regler().waehleSatz(satz);
            aenderung();
            b.rahmen.regler().waehleSatz(1);
        };
    };
    const std::vector<std::function<void()>> aenderungen = {
        zug("Trägerfrequenz", "kHz", 30),
        befehl(SATZ2_AKTIV),
        tippen("obere Bandgrenze", "kHz", "45.5"),
        befehl(SATZ1_DREIECK),
        zug("untere Bandgrenze", "kHz", 20),
        imSatz(2, zug("Trägerfrequenz", "kHz", -25)),
        imSatz(2, tippen("Trägerfrequenz", "kHz", "61,5")),
        befehl(SATZ2_WIE_SATZ1),
        [&b] { QTest::keyClick(&b.schieber(traeger()), Qt::Key_Right); },
        [&b] { QTest::keyClick(&b.feld(traeger()), Qt::Key_Up); },
        befehl(SATZ1_RAMPE),
        zug("Modulatorkonstante", "1/V", 15),
        befehl(SATZ1_MUSTERSIGNAL_2),
        tippen("Trägerfrequenz", "kHz", "72"),
        befehl(SATZ2_AKTIV),
        zug("obere Bandgrenze", "kHz", -40),
        tippen("Trägerfrequenz", "kHz", "33.5"),
        befehl(SATZ1_TRAPEZ),
        zug("Trägerfrequenz", "kHz", 50),
        befehl(SATZ1_KEINE_DEMODULATION),
    };
    std::vector<std::vector<char>> dateien{datei(b.rahmen)};
    QUndoStack& stapel = b.rahmen.protokoll().stapel();
    for (std::size_t i = 0; i < aenderungen.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "Änderung " << i + 1);
        const int schritt = stapel.index();
        aenderungen[i]();
        ASSERT_EQ(stapel.index(), schritt + 1) << "not one step";
        ASSERT_NE(datei(b.rahmen), dateien.back()) << "the change changed nothing";
        dateien.push_back(datei(b.rahmen));
    }
    for (std::size_t i = aenderungen.size(); i > 0; --i) {
        b.rahmen.befehl(RUECKGAENGIG);
        EXPECT_EQ(verschiedeneWerte(datei(b.rahmen), dateien[i - 1]), 0) << "Rückgängig " << i;
    }
    for (std::size_t i = 1; i <= aenderungen.size(); ++i) {
        b.rahmen.befehl(WIEDERHOLEN);
        EXPECT_EQ(verschiedeneWerte(datei(b.rahmen), dateien[i]), 0) << "Wiederholen " << i;
    }
}
