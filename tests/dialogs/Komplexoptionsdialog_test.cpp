// What the options of the phasor window 5 (CAusgoptkomplex) and the locus
// window 6 (CDlgOrt) share, tested on both: magnitude, speed slider, trace
// and time trace, the check of the magnitude, write-back and redraw.
#include <gtest/gtest.h>

#include <QSlider>

#include <memory>

#include "anzeigedialoge.h"
#include "dialogs/Ausgoptkomplex.h"
#include "dialogs/DlgOrt.h"

namespace signalwerk {
namespace {

using namespace anzeigetest;

// The phasor dialog's side of the typed tests. Its record is komplex[0], its redraw must name
// window index 4, and its control ids let each test address the same role in either dialog through
// T::.
struct Zeiger {
    using Dialog = CAusgoptkomplex;
    static constexpr int satz = 0, fenster = 4;
    static constexpr int betrag = 585, tempo = 587, regler = 1063, spur = 586, zeit = 588, hilfe = 1004;
    static constexpr const char* titel = "Optionen für Zeigerdiagramm";
    // Returns a new dialog the caller must own; Komplex and OeffnenZeigtDenSatz wrap it in a
    // unique_ptr.
    static Dialog* bau(Anzeigestand& s) { return new Dialog(s.komplex, s.neuZeichnen()); }
};

struct Ort {
    using Dialog = CDlgOrt;
    static constexpr int satz = 1, fenster = 5;
    static constexpr int betrag = 625, tempo = 624, regler = 1064, spur = 623, zeit = 622, hilfe = 1005;
    static constexpr const char* titel = "Optionen für Ortskurve";
    // Unlike the phasor dialog, the locus dialog also receives the axes, since its OK sets the
    // trace-pane ordinate.
    static Dialog* bau(Anzeigestand& s) { return new Dialog(s.komplex, s.achsen, s.neuZeichnen()); }
};

// The Anzeigestand base is built before the members, so komplex and the redraw callback exist when
// besitz calls T::bau(*this). `dialog` is declared after `besitz`, so it binds to an already built
// dialog, and the constructor shows it.
template <class T>
struct Komplex : Anzeigestand {
    Komplex() { zeigen(dialog); }
    // `template` is needed because the dialog's type depends on T.
    QSlider* regler() const { return dialog.template element<QSlider>(T::regler); }
    const Komplexoptionen& satz() const { return komplex[T::satz]; }
    std::unique_ptr<typename T::Dialog> besitz{T::bau(*this)};
    typename T::Dialog& dialog = *besitz;
};

template <class T>
class Komplexoptionsdialog : public ::testing::Test {};
using Dialoge = ::testing::Types<Zeiger, Ort>;
// Each typed test runs once with Zeiger and once with Ort.
TYPED_TEST_SUITE(Komplexoptionsdialog, Dialoge);

TYPED_TEST(Komplexoptionsdialog, OeffnenZeigtDenSatz) {
    using T = TypeParam;
    Anzeigestand s;
    const std::unique_ptr<typename T::Dialog> d(T::bau(s));
    // Before showing, both dialogs carry the shared title; showing sets the dialog's own title.
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Komplexes Signal"));
    // The shown fields prove this record's layout: magnitude 1.5, speed 7, trace on, time trace
    // off.
    s.komplex[T::satz] = {0, 1.5F, 7, 1, 0, 0};
    zeigen(*d);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8(T::titel));
    EXPECT_EQ(text(*d, T::betrag), QStringLiteral("1.5"));
    EXPECT_EQ(text(*d, T::tempo), QStringLiteral("7"));
    EXPECT_TRUE(d->template element<QLineEdit>(T::tempo)->isReadOnly());
    const auto* regler = d->template element<QSlider>(T::regler);
    EXPECT_EQ(regler->value(), 7);
    EXPECT_EQ(regler->minimum(), 1);
    EXPECT_EQ(regler->maximum(), 20);
    EXPECT_EQ(regler->orientation(), Qt::Horizontal);
    EXPECT_EQ(regler->tickPosition(), QSlider::NoTicks);
    EXPECT_TRUE(an(*d, T::spur));
    EXPECT_FALSE(an(*d, T::zeit));
    // The check boxes carry their text left of the box.
    EXPECT_EQ(d->template element<QWidget>(T::spur)->layoutDirection(), Qt::RightToLeft);
}

// Every position of the slider shows at once; it stays within 1 to 20.
TYPED_TEST(Komplexoptionsdialog, ReglerZeigtSofortUndBleibtImBereich) {
    const struct {
        int gestellt, steht;
    } faelle[] = {{5, 5}, {1, 1}, {0, 1}, {-3, 1}, {20, 20}, {21, 20}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gestellt);
        Komplex<TypeParam> k;
        k.regler()->setValue(f.gestellt);
        EXPECT_EQ(text(k.dialog, TypeParam::tempo), QString::number(f.steht));
        ok(k.dialog);
        EXPECT_EQ(k.satz().geschwindigkeit, f.steht);
    }
}

TYPED_TEST(Komplexoptionsdialog, AbbrechenNachDemReglerBehaeltDieGeschwindigkeit) {
    // The slider at 3 and the toggled trace box are both dropped by Cancel. Speed stays at its
    // start value 20, trace at 0, and nothing is redrawn.
    Komplex<TypeParam> k;
    k.regler()->setValue(3);
    klicke(k.dialog, TypeParam::spur);
    abbruch(k.dialog);
    EXPECT_EQ(k.satz().geschwindigkeit, 20);
    EXPECT_EQ(k.satz().spur, 0);
    EXPECT_TRUE(k.neuGezeichnet.empty());
}

TYPED_TEST(Komplexoptionsdialog, MaximalerBetragGroesserNull) {
    const struct {
        const char* betrag;
        bool gut;
    } faelle[] = {{"0", false}, {"-1", false}, {"1e-50", false}, {"0.001", true}, {"1e30", true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.betrag);
        Komplex<TypeParam> k;
        setze(k.dialog, TypeParam::betrag, f.betrag);
        k.antworten.meldungBeantworten(Antwort::Wiederholen).meldungBeantworten(Antwort::Abbrechen);
        ok(k.dialog);
        if (f.gut) {
            EXPECT_TRUE(k.antworten.meldungen.empty());
            EXPECT_FALSE(k.dialog.isVisible());
            continue;
        }
        ASSERT_EQ(k.antworten.meldungen.size(), 1U);
        EXPECT_EQ(k.antworten.meldungen[0],
                  (Meldungsanfrage{QStringLiteral("Maximaler Betrag größer 0."), QStringLiteral("QOR: Fehleingabe!"),
                                   Symbol::Stop, Knoepfe::WiederholenAbbrechen}));
        // The first answer, Retry, keeps the dialog open. The second OK meets the queued Cancel,
        // which closes it with the start magnitude 2.0 kept and no redraw.
        EXPECT_TRUE(k.dialog.isVisible()); // Retry
        ok(k.dialog);                      // then Cancel
        EXPECT_FALSE(k.dialog.isVisible());
        EXPECT_EQ(k.satz().maxBetrag, 2.0F);
        EXPECT_TRUE(k.neuGezeichnet.empty());
    }
}

// The shared fields go into the dialog's own record; the other record stays;
// only the dialog's window is redrawn.
TYPED_TEST(Komplexoptionsdialog, OkSchreibtDieGemeinsamenFelder) {
    using T = TypeParam;
    Komplex<T> k;
    // The comma spelling "0,75" is read as 0.75. Toggling flips trace from 0 to 1 and time trace
    // from 1 to 0.
    setze(k.dialog, T::betrag, "0,75");
    k.regler()->setValue(9);
    klicke(k.dialog, T::spur);
    klicke(k.dialog, T::zeit);
    ok(k.dialog);
    EXPECT_EQ(k.satz().maxBetrag, 0.75F);
    EXPECT_EQ(k.satz().geschwindigkeit, 9);
    EXPECT_EQ(k.satz().spur, 1);
    EXPECT_EQ(k.satz().zeitverlauf, 0);
    // The other record is compared with its start values to show that OK touches only the dialog's
    // own record.
    const Komplexoptionen anderer = komplexoptionenStartwerte()[1 - T::satz];
    EXPECT_EQ(k.komplex[1 - T::satz].maxBetrag, anderer.maxBetrag);
    EXPECT_EQ(k.komplex[1 - T::satz].spur, anderer.spur);
    EXPECT_EQ(k.neuGezeichnet, std::vector<int>{T::fenster});
}

TYPED_TEST(Komplexoptionsdialog, SchlechteEingabenSpeichernNieNanOderUnendlich) {
    // Every bad text in the magnitude field must leave a finite magnitude above 0, whether it was
    // refused or stored.
    schlechteEingaben<Komplex<TypeParam>>({TypeParam::betrag}, [](const Komplex<TypeParam>& k) {
        EXPECT_TRUE(std::isfinite(k.satz().maxBetrag));
        EXPECT_GT(k.satz().maxBetrag, 0.0F);
    });
}

TYPED_TEST(Komplexoptionsdialog, Hilfe) {
    using T = TypeParam;
    Komplex<T> k;
    EXPECT_TRUE(k.dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // The ids 1 and 2 (OK and Cancel) have no topic, so the expected list holds only the keyword
    // and the four contexts.
    frageHilfe(k.dialog, T::hilfe, {T::betrag, T::tempo, T::spur, T::zeit, 1, 2});
    const std::vector<Hilfeanfrage> erwartet = {stichwort(T::titel), kontext(174), kontext(175), kontext(176),
                                                kontext(177)};
    EXPECT_EQ(k.hilfen.anfragen, erwartet);
}

} // namespace
} // namespace signalwerk
