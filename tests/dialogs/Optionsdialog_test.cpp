// The behaviour all option dialogs share, on a small dialog with one real
// and one integer field and one condition.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdint>

#include "dialogs/basis/Optionsdialog.h"
#include "platform/dialogdienst.h"
#include "platform/hilfe/hilfe.h"

namespace signalwerk {
namespace {

// The record the probe dialog edits; its start values 50 and 0 are what every test expects after a
// failed or cancelled OK.
struct Satz {
    float frequenz = 50.0F;
    std::int32_t phase = 0;
};

// Each widget gets its id as its object name in decimal, and the tests reach it through element
// with that id.
constexpr int OK = 1, ABBRUCH = 2, HILFE = 1002, FREQUENZ = 557, PHASE = 558, FREQUENZ_TEXT = 166;

// Shows the order of the hooks. laden copies the record into a working copy and the fields. lesen
// fills the working copy, pruefen gives an empty string when valid, and only schreiben touches the
// record. A refused entry or a cancel therefore leaves the record unchanged.
class Probedialog : public Optionsdialog {
public:
    // "Probe" is the text the Hilfe button is expected to send as keyword.
    explicit Probedialog(Satz& satz) : Optionsdialog(nullptr, {QStringLiteral("Probe"), true}), satz_(satz) {
        auto* l = new QVBoxLayout(this);
        for (int id : {FREQUENZ_TEXT, FREQUENZ, PHASE}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QString::number(id));
            l->addWidget(e);
        }
        for (auto [id, text] : {std::pair{OK, "OK"}, {ABBRUCH, "Abbruch"}, {HILFE, "Hilfe"}}) {
            auto* k = new QPushButton(QString::fromUtf8(text), this);
            k->setObjectName(QString::number(id));
            l->addWidget(k);
        }
        verbindeKnoepfe(OK, ABBRUCH, HILFE);
        // Contexts 634 for label and frequency field, 179 for the phase field, -1 for the buttons.
        // HilfeKnopfF1UndKontexthilfe expects exactly these.
        hilfekontext({FREQUENZ_TEXT, FREQUENZ}, 634);
        hilfekontext({PHASE}, 179);
        hilfekontext({OK, ABBRUCH, HILFE}, -1);
    }
    QLineEdit* feld(int id) { return element<QLineEdit>(id); }
    // Counts calls of laden, so the tests can see that each showing loads once.
    int geladen = 0;

protected:
    void laden() override {
        ++geladen;
        arbeit_ = satz_;
        zeige(FREQUENZ, arbeit_.frequenz);
        zeige(PHASE, arbeit_.phase);
    }
    // The && stops at the first field that fails, so with a bad frequency the phase is not read
    // and only one message appears.
    bool lesen() override { return lies(FREQUENZ, arbeit_.frequenz) && lies(PHASE, arbeit_.phase); }
    QString pruefen() const override {
        // Accepts 0 < frequency <= 100: 55.4 passes, 150 fails with "Frequenz falsch".
        return arbeit_.frequenz > 0 && arbeit_.frequenz <= 100 ? QString() : QStringLiteral("Frequenz falsch");
    }
    void schreiben() override { satz_ = arbeit_; }

private:
    Satz& satz_;
    Satz arbeit_;
};

// satz is declared before dialog because the dialog binds a reference to it in its constructor.
// The collectors are declared later and are in place before any test clicks OK.
struct Aufbau {
    Aufbau() : dialog(satz) {
        dialog.show();
        QApplication::processEvents();
    }
    void ok() { dialog.element<QPushButton>(OK)->click(); }
    Satz satz;
    Probedialog dialog;
    Antwortvorrat antworten;
    Hilfeprotokoll hilfen;
};

TEST(Optionsdialog, OeffnenZeigtDenSatzGueltigesOkSchreibtZurueck) {
    Aufbau a;
    EXPECT_EQ(a.dialog.geladen, 1);
    EXPECT_EQ(a.dialog.feld(FREQUENZ)->text(), QStringLiteral("50"));
    // Surrounding spaces and the comma are accepted: " 55,4 " is stored as 55.4F, and the phase
    // -90 as an integer.
    a.dialog.feld(FREQUENZ)->setText(QStringLiteral(" 55,4 "));
    a.dialog.feld(PHASE)->setText(QStringLiteral("-90"));
    a.ok();
    EXPECT_FALSE(a.dialog.isVisible());
    EXPECT_EQ(a.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(a.satz.frequenz, 55.4F);
    EXPECT_EQ(a.satz.phase, -90);
    EXPECT_TRUE(a.antworten.meldungen.empty());
}

// A field without a number: the standard message, the focus on that field
// with its text selected, the dialog open, nothing stored.
TEST(Optionsdialog, KeineZahlBehaeltDenDialogUndMarkiertDasFeld) {
    const struct {
        int feld;
        const char* text;
        const char* meldung;
    } faelle[] = {{FREQUENZ, "abc", "Bitte geben Sie eine Zahl ein."},
                  {FREQUENZ, "nan", "Bitte geben Sie eine Zahl ein."},
                  {FREQUENZ, "1e999", "Bitte geben Sie eine Zahl ein."},
                  {PHASE, "2.5", "Bitte geben Sie eine ganze Zahl ein."},
                  {PHASE, "", "Bitte geben Sie eine ganze Zahl ein."}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        Aufbau a;
        // Activating the window lets focusWidget report the field that the failed check focused.
        a.dialog.activateWindow();
        a.dialog.feld(f.feld)->setText(QString::fromUtf8(f.text));
        a.ok();
        ASSERT_EQ(a.antworten.meldungen.size(), 1U);
        EXPECT_EQ(a.antworten.meldungen[0].text, QString::fromUtf8(f.meldung));
        EXPECT_EQ(a.antworten.meldungen[0].titel, QStringLiteral("QOR: Fehleingabe!"));
        EXPECT_TRUE(a.dialog.isVisible());
        EXPECT_EQ(a.dialog.focusWidget(), a.dialog.feld(f.feld));
        EXPECT_EQ(a.dialog.feld(f.feld)->selectedText(), QString::fromUtf8(f.text));
        EXPECT_EQ(a.satz.frequenz, 50.0F);
        EXPECT_EQ(a.satz.phase, 0);
    }
}

// A failed condition: Retry keeps the dialog with the entries, Cancel closes
// it and stores nothing.
TEST(Optionsdialog, PruefungMitWiederholenUndAbbrechen) {
    Aufbau a;
    a.dialog.feld(FREQUENZ)->setText(QStringLiteral("150"));
    a.dialog.feld(PHASE)->setText(QStringLiteral("45"));
    // Retry first, so the dialog stays with "150". The second OK meets Cancel, so the result is
    // Rejected and the typed phase 45 is not stored either.
    a.antworten.meldungBeantworten(Antwort::Wiederholen).meldungBeantworten(Antwort::Abbrechen);
    a.ok();
    ASSERT_EQ(a.antworten.meldungen.size(), 1U);
    EXPECT_EQ(a.antworten.meldungen[0],
              (Meldungsanfrage{QStringLiteral("Frequenz falsch"), QStringLiteral("QOR: Fehleingabe!"), Symbol::Stop,
                               Knoepfe::WiederholenAbbrechen}));
    EXPECT_TRUE(a.dialog.isVisible());
    EXPECT_EQ(a.dialog.feld(FREQUENZ)->text(), QStringLiteral("150"));
    a.ok();
    EXPECT_FALSE(a.dialog.isVisible());
    EXPECT_EQ(a.dialog.result(), QDialog::Rejected);
    EXPECT_EQ(a.satz.frequenz, 50.0F);
    EXPECT_EQ(a.satz.phase, 0);
}

TEST(Optionsdialog, AbbruchUndEscapeSpeichernNichts) {
    // Both the Abbruch button and the Escape key must close without storing the typed 70.
    for (bool escape : {false, true}) {
        Aufbau a;
        a.dialog.feld(FREQUENZ)->setText(QStringLiteral("70"));
        if (escape) {
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&a.dialog, &taste);
        } else {
            a.dialog.element<QPushButton>(ABBRUCH)->click();
        }
        EXPECT_FALSE(a.dialog.isVisible());
        EXPECT_EQ(a.satz.frequenz, 50.0F);
    }
}

// Each opening loads the record afresh.
TEST(Optionsdialog, JedesOeffnenLaedtNeu) {
    Aufbau a;
    a.dialog.feld(FREQUENZ)->setText(QStringLiteral("70"));
    // The typed 70 is discarded. Reopening calls laden a second time and shows the record's new
    // 30.7.
    a.dialog.reject();
    a.satz.frequenz = 30.7F;
    a.dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(a.dialog.geladen, 2);
    EXPECT_EQ(a.dialog.feld(FREQUENZ)->text(), QStringLiteral("30.7"));
}

TEST(Optionsdialog, HilfeKnopfF1UndKontexthilfe) {
    Aufbau a;
    EXPECT_TRUE(a.dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    a.dialog.element<QPushButton>(HILFE)->click();
    a.dialog.feld(PHASE)->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&a.dialog, &f1);
    QHelpEvent wasIstDas(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(a.dialog.feld(FREQUENZ_TEXT), &wasIstDas);
    a.dialog.kontexthilfe(OK); // no topic
    // The Hilfe button's keyword request uses "Qor.HLP". F1 on the focused phase field gives 179
    // and "What's this" on the frequency label gives 634, both with "Qor.hlp". kontexthilfe(OK)
    // adds nothing.
    const std::vector<Hilfeanfrage> erwartet = {
        {QStringLiteral("Qor.HLP"), Hilfeeinstieg::Schluesselwort, QStringLiteral("Probe"), -1},
        {QStringLiteral("Qor.hlp"), Hilfeeinstieg::Kontext, QString(), 179},
        {QStringLiteral("Qor.hlp"), Hilfeeinstieg::Kontext, QString(), 634},
    };
    EXPECT_EQ(a.hilfen.anfragen, erwartet);
}

} // namespace
} // namespace signalwerk
