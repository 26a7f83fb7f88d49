// The display options of the spectrum windows 3 and 4.
#include <gtest/gtest.h>

#include "anzeigedialoge.h"
#include "dialogs/Ausgoptspektrum.h"

namespace signalwerk {
namespace {

using namespace anzeigetest;

// Control ids of the scale fields and the cursor check box.
constexpr int VON_X = 566, BIS_X = 567, VON_Y = 568, BIS_Y = 569, CURSOR = 560;
// Radio ids for the signal whose spectrum is shown.
constexpr int Q = 1011, S = 1012, R = 1013, V = 1014, V_MINUS_Q = 1015;
// Radio ids for the first display choice: normal, equivalent low-pass and analytic signal.
constexpr int NORMAL = 1044, TIEFPASS = 1045, ANALYTISCH = 1046;

// The fixture opens the dialog on construction. The dialog member is built after the base
// Anzeigestand, so ausgabe exists when the dialog is created. The constructor body runs after all
// members, so oeffnen finds the dialog ready.
struct Spektrum : Anzeigestand {
    explicit Spektrum(int fensterwahl = 1) { oeffnen(fensterwahl); }
    void oeffnen(int fensterwahl) {
        dialog.fensterwahl = fensterwahl;
        zeigen(dialog);
    }
    // Reports whether the control with this id is enabled.
    bool frei(int id) const { return dialog.element<QWidget>(id)->isEnabled(); }
    CAusgoptspektrum dialog{ausgabe, neuZeichnen()};
};

// The exact validation text expected when a scale limit is refused.
const char* const MELDUNG = " Abzissewerte: -120 kHz <= x <= 120 kHz und\nxmin < xmax\nOrdinatewerte: ymin < ymax";

TEST(Ausgoptspektrum, TitelUndFelderNachFensterwahl) {
    // Before the first opening the template's title.
    Anzeigestand stand;
    // A dialog that has not been shown yet keeps its template title. An empty callback is passed
    // in place of the redraw hook.
    EXPECT_EQ(CAusgoptspektrum(stand.ausgabe, {}).windowTitle(), QStringLiteral("Ausgabeoptionen Spektrum"));
    const struct {
        int wahl;
        int signal;
        const char* titel;
    } faelle[] = {{1, Q, "Ausgabeoptionen für Spektrum 1"}, {0, S, "Ausgabeoptionen für Spektrum 2"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        Spektrum s(f.wahl);
        EXPECT_EQ(s.dialog.windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_TRUE(an(s.dialog, f.signal));
        EXPECT_TRUE(an(s.dialog, NORMAL));
        EXPECT_TRUE(an(s.dialog, 572)); // komplex
        EXPECT_TRUE(an(s.dialog, CURSOR));
        EXPECT_EQ(text(s.dialog, VON_X), QStringLiteral("-120"));
        EXPECT_EQ(text(s.dialog, BIS_X), QStringLiteral("120"));
        EXPECT_EQ(text(s.dialog, VON_Y), QStringLiteral("-0.5"));
        EXPECT_EQ(text(s.dialog, BIS_Y), QStringLiteral("0.5"));
    }
}

// "äquiv.TP" and "analytisches Signal" only for S(f) and R(f); any other
// spectrum turns the choice back to "normal".
TEST(Ausgoptspektrum, DarstellungINurFuerBandpasssignale) {
    const struct {
        int signal;
        bool frei;
    } faelle[] = {{Q, false}, {S, true}, {R, true}, {V, false}, {V_MINUS_Q, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.signal);
        // The test starts on S(f), so ANALYTISCH is enabled and can be clicked. Only then is the
        // signal under test chosen.
        Spektrum s(0); // S(f) at start
        klicke(s.dialog, ANALYTISCH);
        klicke(s.dialog, f.signal);
        // For Q, V and V_MINUS_Q both band-pass display choices are disabled, and the choice falls
        // back to NORMAL.
        EXPECT_EQ(s.frei(TIEFPASS), f.frei);
        EXPECT_EQ(s.frei(ANALYTISCH), f.frei);
        EXPECT_TRUE(s.frei(NORMAL));
        EXPECT_EQ(an(s.dialog, ANALYTISCH), f.frei);
        EXPECT_EQ(an(s.dialog, NORMAL), !f.frei);
    }
}

// Window 4 stored with Q(f) and "äquiv.TP": the dialog shows "normal", and
// OK stores it.
TEST(Ausgoptspektrum, GespeichertesQWirdNormal) {
    // The dialog opened for window 3 is closed so that window 4's record can be changed and then
    // loaded by reopening with fensterwahl 0.
    Spektrum s(1);
    s.dialog.reject();
    s.ausgabe[3].signalwahl = 0;
    s.ausgabe[3].darstellungI = 1;
    s.oeffnen(0);
    EXPECT_TRUE(an(s.dialog, NORMAL));
    EXPECT_FALSE(s.frei(TIEFPASS));
    ok(s.dialog);
    // The fallback to normal shown in the dialog is also what OK stores.
    EXPECT_EQ(s.ausgabe[3].darstellungI, 0);
}

// Accepted cases keep x between -120 and 120 with xmin strictly below xmax, and ymin strictly
// below ymax. So "5","5" is refused, "4.99","5" passes, and a 1e-30 span in y passes.
TEST(Ausgoptspektrum, GrenzenDerSkalen) {
    const struct {
        const char *vonX, *bisX, *vonY, *bisY;
        bool gut;
    } faelle[] = {
        {"-120", "120", "-1", "1", true},   {"-121", "120", "-1", "1", false}, {"-120", "120.01", "-1", "1", false},
        {"5", "5", "-1", "1", false},       {"6", "5", "-1", "1", false},      {"4.99", "5", "-1", "1", true},
        {"0", "10", "1", "1", false},       {"0", "10", "2", "1", false},     {"-120", "-119", "0", "1e-30", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.vonX) + " " + f.bisX + " " + f.vonY + " " + f.bisY);
        Spektrum s;
        setze(s.dialog, VON_X, f.vonX);
        setze(s.dialog, BIS_X, f.bisX);
        setze(s.dialog, VON_Y, f.vonY);
        setze(s.dialog, BIS_Y, f.bisY);
        s.antworten.meldungBeantworten(Antwort::Wiederholen);
        ok(s.dialog);
        if (f.gut) {
            EXPECT_TRUE(s.antworten.meldungen.empty());
            EXPECT_FALSE(s.dialog.isVisible());
        } else {
            ASSERT_EQ(s.antworten.meldungen.size(), 1U);
            EXPECT_EQ(s.antworten.meldungen[0],
                      (Meldungsanfrage{QString::fromUtf8(MELDUNG), QStringLiteral("QOR: Fehleingabe!"), Symbol::Stop,
                                       Knoepfe::WiederholenAbbrechen}));
            EXPECT_TRUE(s.dialog.isVisible());
            // The default fensterwahl 1 edits ausgabe[2]. Its start value -120 shows that a
            // refused input stored nothing.
            EXPECT_EQ(s.ausgabe[2].abszisseMin, -120.0F);
            EXPECT_TRUE(s.neuGezeichnet.empty());
        }
    }
}

TEST(Ausgoptspektrum, AbbrechenAendertNichts) {
    // Both cancel routes are tried. -500 is outside the x range, so OK raises the message, and its
    // Abbrechen answer closes the dialog.
    for (bool imMeldungsfenster : {false, true}) {
        Spektrum s;
        klicke(s.dialog, R);
        klicke(s.dialog, TIEFPASS);
        klicke(s.dialog, 575);
        klicke(s.dialog, CURSOR);
        setze(s.dialog, VON_X, imMeldungsfenster ? "-500" : "-50");
        if (imMeldungsfenster) {
            s.antworten.meldungBeantworten(Antwort::Abbrechen);
            ok(s.dialog);
        } else {
            abbruch(s.dialog);
        }
        EXPECT_FALSE(s.dialog.isVisible());
        const Ausgabeoptionen& o = s.ausgabe[2];
        // Every control was changed first, yet all of them are still at their start values.
        EXPECT_EQ(o.signalwahl, 0);
        EXPECT_EQ(o.darstellungI, 0);
        EXPECT_EQ(o.darstellungII, 0);
        EXPECT_EQ(o.cursorSetzen, 1);
        EXPECT_EQ(o.abszisseMin, -120.0F);
        EXPECT_TRUE(s.neuGezeichnet.empty());
    }
}

// OK for either window writes that window's record only and redraws both
// spectrum windows.
TEST(Ausgoptspektrum, OkSchreibtUndZeichnetBeideSpektrenNeu) {
    for (int wahl : {1, 0}) {
        SCOPED_TRACE(wahl);
        Spektrum s(wahl);
        // fensterwahl 1 edits ausgabe[2] and fensterwahl 0 edits ausgabe[3]. 5 - fenster yields
        // the other spectrum record: 2 gives 3 and 3 gives 2.
        const int fenster = wahl == 1 ? 2 : 3;
        const int anderes = 5 - fenster;
        // These fields have no control in the dialog. They are set to odd values to prove that OK
        // leaves them untouched.
        s.ausgabe[fenster].cursorSichtbar = 1;
        s.ausgabe[fenster].reserve2 = 9;
        klicke(s.dialog, R);
        klicke(s.dialog, ANALYTISCH);
        klicke(s.dialog, 574);
        klicke(s.dialog, CURSOR);
        setze(s.dialog, VON_X, "-10,5");
        setze(s.dialog, BIS_X, "60");
        setze(s.dialog, VON_Y, "-0.125");
        setze(s.dialog, BIS_Y, "0.25");
        ok(s.dialog);
        const Ausgabeoptionen& o = s.ausgabe[fenster];
        // Choosing R stores signalwahl 2, and choosing ANALYTISCH stores darstellungI 2.
        EXPECT_EQ(o.signalwahl, 2);
        EXPECT_EQ(o.darstellungI, 2);
        EXPECT_EQ(o.darstellungII, 2);
        EXPECT_EQ(o.cursorSetzen, 0);
        EXPECT_EQ(o.abszisseMin, -10.5F);
        EXPECT_EQ(o.abszisseMax, 60.0F);
        EXPECT_EQ(o.ordinateMin, -0.125F);
        EXPECT_EQ(o.ordinateMax, 0.25F);
        EXPECT_EQ(o.cursorSichtbar, 1);
        EXPECT_EQ(o.reserve2, 9);
        EXPECT_EQ(s.ausgabe[anderes].signalwahl, ausgabeoptionenStartwerte()[anderes].signalwahl);
        EXPECT_EQ(s.ausgabe[anderes].abszisseMin, -120.0F);
        // Both spectrum windows, indices 2 and 3, are redrawn in that order, whichever window was
        // edited.
        EXPECT_EQ(s.neuGezeichnet, (std::vector<int>{2, 3}));
    }
}

TEST(Ausgoptspektrum, SchlechteEingabenSpeichernNieNanOderUnendlich) {
    // Bad text in any of the four scale fields must never leave a NaN or infinite value in window
    // 3's record.
    schlechteEingaben<Spektrum>({VON_X, BIS_X, VON_Y, BIS_Y},
                                [](const Spektrum& a) { EXPECT_TRUE(endlich(a.ausgabe[2])); });
}

TEST(Ausgoptspektrum, Hilfe) {
    Spektrum s(0);
    EXPECT_TRUE(s.dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // The answers are compared as a whole vector, so the count and order of help requests must
    // match exactly.
    frageHilfe(s.dialog, 1006, {CURSOR, VON_X, BIS_Y, TIEFPASS, 573, R, 1});
    const std::vector<Hilfeanfrage> erwartet = {stichwort("Optionen für Spektrum"), kontext(162), kontext(164),
                                                kontext(168), kontext(191), kontext(169), kontext(170)};
    EXPECT_EQ(s.hilfen.anfragen, erwartet);
}

} // namespace
} // namespace signalwerk
