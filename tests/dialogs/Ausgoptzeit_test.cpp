// The display options of the time windows 1 and 2.
#include <gtest/gtest.h>

#include "anzeigedialoge.h"
#include "dialogs/Ausgoptzeit.h"
#include "platform/zahleneingabe.h"

namespace signalwerk {
namespace {

using namespace anzeigetest;

// Control ids of the abscissa, the two ordinate limits and the cursor check box.
constexpr int ABSZISSE = 546, VON = 547, BIS = 548, CURSOR = 540;

// Opens the dialog on construction, for the same reason as the spectrum fixture: the dialog member
// is built before the constructor body runs.
struct Zeit : Anzeigestand {
    explicit Zeit(int fensterwahl = 1) {
        dialog.fensterwahl = fensterwahl;
        zeigen(dialog);
    }
    CAusgoptzeit dialog{ausgabe, neuZeichnen()};
};

// The exact validation text expected when a scale value is refused.
const char* const MELDUNG = "Abzissenwerte: 0.1 ms <= x <= 2 ms \nOrdinatewerte: ymin < ymax";

TEST(Ausgoptzeit, TitelUndFelderNachFensterwahl) {
    // Before the first opening the template's title.
    Anzeigestand stand;
    // A dialog that has not been shown yet keeps its template title.
    EXPECT_EQ(CAusgoptzeit(stand.ausgabe, {}).windowTitle(), QStringLiteral("Ausgabeoptionen Zeitsignal"));
    const struct {
        int wahl;
        int fenster;
        const char* titel;
    } faelle[] = {{1, 0, "Ausgabeoptionen für Signal 1"}, {0, 1, "Ausgabeoptionen für Signal 2"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        Zeit z(f.wahl);
        EXPECT_EQ(z.dialog.windowTitle(), QString::fromUtf8(f.titel));
        // Start-up values: window 1 shows q(t), window 2 s(t).
        EXPECT_TRUE(an(z.dialog, 541 + f.fenster));
        EXPECT_TRUE(an(z.dialog, CURSOR));
        // Start values are abscissa 1 and ordinate -2 to 2.
        EXPECT_EQ(text(z.dialog, ABSZISSE), QStringLiteral("1"));
        EXPECT_EQ(text(z.dialog, VON), QStringLiteral("-2"));
        EXPECT_EQ(text(z.dialog, BIS), QStringLiteral("2"));
    }
}

TEST(Ausgoptzeit, ZeigtDenGespeichertenSatz) {
    Zeit z(0);
    // Aggregate initialisation follows the member order of Ausgabeoptionen. Here it gives
    // signalwahl 4, no cursor, abscissa 0.3 and ordinate -0.25 to 1.5. Signal radio ids start at
    // 541, so choice 4 checks 545.
    z.ausgabe[1] = {0, 0, 0, 0, 0, 0, 4, 0, 0.3F, 0, 1.5F, -0.25F};
    // Closing and showing again makes the dialog load the record that was just changed.
    z.dialog.reject();
    zeigen(z.dialog);
    EXPECT_TRUE(an(z.dialog, 545));
    EXPECT_FALSE(an(z.dialog, CURSOR));
    EXPECT_EQ(text(z.dialog, ABSZISSE), QStringLiteral("0.3"));
    EXPECT_EQ(text(z.dialog, VON), QStringLiteral("-0.25"));
    EXPECT_EQ(text(z.dialog, BIS), QStringLiteral("1.5"));
}

// The abscissa must lie between 0.1 and 2, both ends included, and the lower ordinate must be
// strictly below the upper one. So "1","1" is refused and "0.999","1" passes.
TEST(Ausgoptzeit, GrenzenDerSkalen) {
    const struct {
        const char* abszisse;
        const char* von;
        const char* bis;
        bool gut;
    } faelle[] = {
        {"0.1", "-2", "2", true},   {"2", "-2", "2", true},    {"0.09", "-2", "2", false},
        {"2.01", "-2", "2", false}, {"1", "1", "1", false},    {"1", "1.5", "1", false},
        {"1", "0.999", "1", true},  {"0", "-2", "2", false},   {"1", "-1e30", "1e30", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.abszisse) + " " + f.von + " " + f.bis);
        Zeit z;
        setze(z.dialog, ABSZISSE, f.abszisse);
        setze(z.dialog, VON, f.von);
        setze(z.dialog, BIS, f.bis);
        z.antworten.meldungBeantworten(Antwort::Wiederholen);
        ok(z.dialog);
        if (f.gut) {
            EXPECT_TRUE(z.antworten.meldungen.empty());
            EXPECT_FALSE(z.dialog.isVisible());
            // The stored value must equal the typed text read as a float, for example "0.1" stored
            // as 0.1F.
            EXPECT_EQ(z.ausgabe[0].abszisseMax, *leseGleitzahl(QString::fromUtf8(f.abszisse)));
        } else {
            ASSERT_EQ(z.antworten.meldungen.size(), 1U);
            EXPECT_EQ(z.antworten.meldungen[0],
                      (Meldungsanfrage{QString::fromUtf8(MELDUNG), QStringLiteral("QOR: Fehleingabe!"), Symbol::Stop,
                                       Knoepfe::WiederholenAbbrechen}));
            EXPECT_TRUE(z.dialog.isVisible()); // Retry
            EXPECT_EQ(text(z.dialog, ABSZISSE), QString::fromUtf8(f.abszisse));
            // 1 is the start value, so the refused input did not reach the record.
            EXPECT_EQ(z.ausgabe[0].abszisseMax, 1.0F);
            EXPECT_TRUE(z.neuGezeichnet.empty());
        }
    }
}

// Cancel in the validation box, the "Abbruch" button: nothing stored, no
// redraw, not even of the radio buttons and the check box.
TEST(Ausgoptzeit, AbbrechenAendertNichts) {
    // Both cancel routes are tried. The abscissa 5 is above the 2 ms limit, so OK raises the
    // message, and its Abbrechen answer closes the dialog.
    for (bool imMeldungsfenster : {false, true}) {
        Zeit z;
        klicke(z.dialog, 544);
        klicke(z.dialog, CURSOR);
        setze(z.dialog, ABSZISSE, imMeldungsfenster ? "5" : "0.5");
        if (imMeldungsfenster) {
            z.antworten.meldungBeantworten(Antwort::Abbrechen);
            ok(z.dialog);
        } else {
            abbruch(z.dialog);
        }
        EXPECT_FALSE(z.dialog.isVisible());
        // Both routes end with the dialog rejected, not accepted.
        EXPECT_EQ(z.dialog.result(), QDialog::Rejected);
        EXPECT_EQ(z.ausgabe[0].signalwahl, 0);
        EXPECT_EQ(z.ausgabe[0].cursorSetzen, 1);
        EXPECT_EQ(z.ausgabe[0].abszisseMax, 1.0F);
        EXPECT_TRUE(z.neuGezeichnet.empty());
    }
}

// The fields of the dialog go into the selected window's record only; the
// cursor state, the reserve fields and the unused left end stay; only that
// window is redrawn.
TEST(Ausgoptzeit, OkSchreibtInDasGewaehlteFenster) {
    // Fields that have no control are set to unusual values so that their survival after OK can be
    // checked.
    Zeit z(0);
    z.ausgabe[1].cursorSichtbar = 1;
    z.ausgabe[1].reserve1 = 7;
    z.ausgabe[1].reserve4 = -3;
    z.ausgabe[1].abszisseMin = 0.5F;
    z.ausgabe[1].darstellungII = 2;
    klicke(z.dialog, 543);
    klicke(z.dialog, CURSOR);
    // The comma form "0,2" must be stored as 0.2F.
    setze(z.dialog, ABSZISSE, "0,2");
    setze(z.dialog, VON, "-0.5");
    setze(z.dialog, BIS, "0.75");
    ok(z.dialog);
    const Ausgabeoptionen& o = z.ausgabe[1];
    // Radio 543 stores signalwahl 2.
    EXPECT_EQ(o.signalwahl, 2);
    EXPECT_EQ(o.cursorSetzen, 0);
    EXPECT_EQ(o.abszisseMax, 0.2F);
    EXPECT_EQ(o.ordinateMin, -0.5F);
    EXPECT_EQ(o.ordinateMax, 0.75F);
    EXPECT_EQ(o.cursorSichtbar, 1);
    EXPECT_EQ(o.reserve1, 7);
    EXPECT_EQ(o.reserve4, -3);
    EXPECT_EQ(o.abszisseMin, 0.5F);
    EXPECT_EQ(o.darstellungII, 2);
    const auto start = ausgabeoptionenStartwerte();
    EXPECT_EQ(z.ausgabe[0].signalwahl, start[0].signalwahl);
    EXPECT_EQ(z.ausgabe[0].abszisseMax, start[0].abszisseMax);
    // neuGezeichnet holds zero-based window indices, so only window 2, index 1, is redrawn.
    EXPECT_EQ(z.neuGezeichnet, std::vector<int>{1});
}

TEST(Ausgoptzeit, SchlechteEingabenSpeichernNieNanOderUnendlich) {
    // Bad text in any of the three fields must never leave a NaN or infinite value in window 1's
    // record.
    schlechteEingaben<Zeit>({ABSZISSE, VON, BIS}, [](const Zeit& a) { EXPECT_TRUE(endlich(a.ausgabe[0])); });
}

TEST(Ausgoptzeit, Hilfe) {
    Zeit z;
    EXPECT_TRUE(z.dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    frageHilfe(z.dialog, 1003, {CURSOR, ABSZISSE, VON, BIS, 543, 1});
    // kontext(172) appears twice because VON and BIS are expected to request the same help
    // context.
    const std::vector<Hilfeanfrage> erwartet = {stichwort("Optionen für Zeitsignal"), kontext(162), kontext(171),
                                                kontext(172), kontext(172), kontext(173)};
    EXPECT_EQ(z.hilfen.anfragen, erwartet);
}

} // namespace
} // namespace signalwerk
