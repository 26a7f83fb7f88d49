// The AM modulator dialog: loading a set's stored AM values, the band
// controls and the sideband shortcuts, the conditions, the write-back into
// the set's records, help.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/AmpMod.h"
#include "dialogs/Pmmod.h"
#include "modulatordialog_test_hilfen.h"

namespace signalwerk {
namespace {

using Aufbau = Dialogaufbau<CAmpMod>;

// Reports whether the radio button with this id is checked.
bool gewaehlt(const Aufbau& a, int id) { return a.dialog.element<QRadioButton>(id)->isChecked(); }

// Returns true only when all five band controls are enabled. A mix of enabled and disabled
// controls fails the expectation below, because the band controls must switch as one group.
bool bandFrei(const Aufbau& a) {
    bool alle = true, keines = true;
    for (int id : {CAmpMod::VON_TEXT, CAmpMod::VON, CAmpMod::BIS_TEXT, CAmpMod::BIS, CAmpMod::BIS_EINHEIT}) {
        const bool frei = a.dialog.element<QWidget>(id)->isEnabled();
        alle = alle && frei;
        keines = keines && !frei;
    }
    EXPECT_TRUE(alle || keines) << "the band controls go together";
    return alle;
}

// Set 2 gets AM values of its own, so that a dialog showing set 1's would
// be caught.
void satz2Vorbereiten(Parametersaetze& s) {
    // Set 2 gets values that all differ from set 1's start values, which are carrier 50, phase 0,
    // constant 1 and band 50 to 70. ESB is chosen for set 2, while set 1 starts on ZSB.
    Modulatorsatz& am = s[1].amModulator;
    am.esb = 1;
    am.traegerfrequenz = 42.5F;
    am.traegerphase = -30;
    am.konstante = 0.25F;
    am.bandpassVon = 22.5F;
    am.bandpassBis = 42.5F;
}

TEST(AmpMod, TitelUndFelderNachSatzwahl) {
    // satzwahl 1 must show set 1 with its start values. satzwahl 0 must show set 2 with the values
    // prepared above.
    const struct {
        int satzwahl;
        const char* titel;
        const char* frequenz;
        const char* phase;
        const char* gleichanteil;
        const char* von;
        const char* bis;
        bool esb;
    } faelle[] = {
        {1, "Optionen für AM-Modulator 1", "50", "0", "1", "50", "70", false},
        {0, "Optionen für AM-Modulator 2", "42.5", "-30", "0.25", "22.5", "42.5", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        // A fresh Aufbau per case keeps each case independent of the others.
        Aufbau a;
        EXPECT_EQ(a.dialog.windowTitle(), QStringLiteral("Amplitudenmodulation"));
        satz2Vorbereiten(a.saetze);
        a.dialog.satzwahl = f.satzwahl;
        a.oeffnen();
        EXPECT_EQ(a.dialog.windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(a.text(CAmpMod::FREQUENZ), QString::fromUtf8(f.frequenz));
        EXPECT_EQ(a.text(CAmpMod::PHASE), QString::fromUtf8(f.phase));
        EXPECT_EQ(a.text(CAmpMod::GLEICHANTEIL), QString::fromUtf8(f.gleichanteil));
        EXPECT_EQ(a.text(CAmpMod::VON), QString::fromUtf8(f.von));
        EXPECT_EQ(a.text(CAmpMod::BIS), QString::fromUtf8(f.bis));
        EXPECT_EQ(gewaehlt(a, CAmpMod::ESB), f.esb);
        EXPECT_EQ(gewaehlt(a, CAmpMod::ZSB), !f.esb);
        // The band controls are enabled exactly when ESB is chosen.
        EXPECT_EQ(bandFrei(a), f.esb);
    }
}

TEST(AmpMod, Beschriftungen) {
    Aufbau a;
    // Each control's displayed text is compared with the expected string, including leading and
    // embedded spaces such as "kHz     bis:".
    texteDerElemente(a.dialog, {{CAmpMod::ZSB, "ZSB"},
                                {CAmpMod::ESB, "ESB"},
                                {CAmpMod::OSB, "OSB"},
                                {CAmpMod::USB, "USB"},
                                {CAmpMod::VON_TEXT, "von:"},
                                {CAmpMod::BIS_TEXT, "kHz     bis:"},
                                {CAmpMod::BIS_EINHEIT, "kHz"},
                                {CAmpMod::TRAEGERHINWEIS, "Trägersignal: Amplitude = 1"},
                                {CAmpMod::FREQUENZ_TEXT, "Frequenz:"},
                                {CAmpMod::FREQUENZ_EINHEIT, "kHz"},
                                {CAmpMod::PHASE_TEXT, " Phase:"},
                                {CAmpMod::PHASE_EINHEIT, "Grad"},
                                {CAmpMod::GLEICHANTEIL_TEXT, "Gleichanteil:"},
                                {CAmpMod::GLEICHANTEIL_EINHEIT, "V"},
                                {CAmpMod::OK_KNOPF, "OK"},
                                {CAmpMod::ABBRUCH, "Abbruch"},
                                {CAmpMod::HILFE, "Hilfe"}});
}

// The start values choose ZSB, so the band begins disabled. Clicking ESB then ZSB toggles it on
// and off.
TEST(AmpMod, ZsbSperrtEsbGibtDasBandFrei) {
    Aufbau a;
    a.oeffnen();
    EXPECT_FALSE(bandFrei(a));
    a.klicke(CAmpMod::ESB);
    EXPECT_TRUE(bandFrei(a));
    a.klicke(CAmpMod::ZSB);
    EXPECT_FALSE(bandFrei(a));
}

// "OSB" and "USB" take the carrier as typed, choose "ESB" and show the band;
// nothing is stored before OK.
TEST(AmpMod, OsbUndUsbSetzenDasBandVomTraeger) {
    // OSB sets the band from the carrier up by 20, capped at 120: "110" gives 110 to 120. USB sets
    // it from the carrier down by 20, floored at 0: "15" gives 0 to 15. A comma is read as the
    // decimal point: "100,5" is shown as "100.5".
    const struct {
        int knopf;
        const char* frequenz;
        const char* von;
        const char* bis;
    } faelle[] = {
        {CAmpMod::OSB, "50", "50", "70"},        {CAmpMod::OSB, "110", "110", "120"},
        {CAmpMod::OSB, "100,5", "100.5", "120"}, {CAmpMod::USB, "50", "30", "50"},
        {CAmpMod::USB, "15", "0", "15"},         {CAmpMod::USB, "20", "0", "20"},
        {CAmpMod::OSB, "130", "130", "120"}, // left for OK to refuse
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.knopf << " " << f.frequenz);
        Aufbau a;
        a.oeffnen();
        // A snapshot taken before any input. bitgleich below proves the sideband buttons change
        // only the dialog, never the records.
        const Parametersaetze vorher = a.saetze;
        a.setze(CAmpMod::FREQUENZ, f.frequenz);
        a.klicke(f.knopf);
        EXPECT_EQ(a.text(CAmpMod::VON), QString::fromUtf8(f.von));
        EXPECT_EQ(a.text(CAmpMod::BIS), QString::fromUtf8(f.bis));
        EXPECT_TRUE(gewaehlt(a, CAmpMod::ESB));
        EXPECT_FALSE(gewaehlt(a, CAmpMod::ZSB));
        EXPECT_TRUE(bandFrei(a));
        EXPECT_TRUE(a.antworten.meldungen.empty());
        // The shortcut neither closes the dialog nor raises a message.
        EXPECT_TRUE(a.dialog.isVisible());
        EXPECT_TRUE(bitgleich(a.saetze, vorher));
    }
}

// A carrier that is not a number draws exactly one ZAHL_ERWARTET message. The band stays at "50"
// and ZSB stays chosen.
TEST(AmpMod, SeitenbandOhneZahlMeldetUndLaesstDasBand) {
    Aufbau a;
    a.oeffnen();
    a.setze(CAmpMod::FREQUENZ, "abc");
    a.klicke(CAmpMod::OSB);
    ASSERT_EQ(a.antworten.meldungen.size(), 1U);
    EXPECT_EQ(a.antworten.meldungen[0].text, QString::fromUtf8(ZAHL_ERWARTET));
    EXPECT_EQ(a.text(CAmpMod::VON), QStringLiteral("50"));
    EXPECT_TRUE(gewaehlt(a, CAmpMod::ZSB));
    EXPECT_FALSE(bandFrei(a));
}

// The band is checked with "ZSB" chosen too, where it cannot be edited.
TEST(AmpMod, VertauschtesBandGespeichertWirdAuchBeiZsbAbgelehnt) {
    // The stored band 80 to 60 is inverted. With ZSB chosen the band cannot be edited, yet OK
    // still refuses it with the AM modulator message.
    Aufbau a;
    a.saetze[0].amModulator.bandpassVon = 80;
    a.saetze[0].amModulator.bandpassBis = 60;
    a.oeffnen();
    EXPECT_FALSE(bandFrei(a));
    // The prepared answer Wiederholen keeps the dialog open after the message.
    a.antworten.meldungBeantworten(Antwort::Wiederholen);
    a.ok();
    ASSERT_EQ(a.antworten.meldungen.size(), 1U);
    EXPECT_EQ(a.antworten.meldungen[0].text, AM_MODULATORMELDUNG);
    EXPECT_TRUE(a.dialog.isVisible());
    // The active modulator keeps its start band value 50, so nothing was written.
    EXPECT_EQ(a.saetze[0].modulator.bandpassVon, 50.0F);
}

// The frequency 5 and the constant 2 draw a message on each OK. The first answer, Wiederholen,
// keeps the typed text in the dialog. The second, Abbrechen, closes it without storing, which
// gives two messages in total.
TEST(AmpMod, WiederholenBehaeltDieEingabenAbbrechenSpeichertNichts) {
    Aufbau a;
    a.oeffnen();
    const Parametersaetze vorher = a.saetze;
    a.setze(CAmpMod::FREQUENZ, "5");
    a.setze(CAmpMod::GLEICHANTEIL, "2");
    a.antworten.meldungBeantworten(Antwort::Wiederholen).meldungBeantworten(Antwort::Abbrechen);
    a.ok();
    EXPECT_TRUE(a.dialog.isVisible());
    EXPECT_EQ(a.text(CAmpMod::FREQUENZ), QStringLiteral("5"));
    EXPECT_EQ(a.text(CAmpMod::GLEICHANTEIL), QStringLiteral("2"));
    a.ok();
    EXPECT_FALSE(a.dialog.isVisible());
    EXPECT_EQ(a.antworten.meldungen.size(), 2U);
    EXPECT_TRUE(bitgleich(a.saetze, vorher));
    EXPECT_EQ(a.aktualisiert, 0);
}

// Set 2 runs PM; confirming AM for it stores the values as its AM settings
// and its active modulator, copies the carrier into the demodulators and
// leaves set 1 alone.
TEST(AmpMod, OkSchreibtInDenGewaehltenSatz) {
    // satzwahl 0 selects set 2. Clearing both change flags shows that OK sets the modulator's flag
    // and leaves the demodulator's alone. The constant 7 in the AM demodulator must survive,
    // because the constant goes into the active demodulator only.
    Aufbau a;
    a.dialog.satzwahl = 0;
    Parametersatz& s = a.saetze[1];
    s.modulator.geaendert = 0;
    s.demodulator.geaendert = 0;
    s.amDemodulator.konstante = 7;
    a.oeffnen();
    const Parametersatz satz1 = a.saetze[0];
    const Parametersatz vorher = s;
    // USB computes the band from the carrier present at click time, 50, giving 30 to 50. Typing a
    // new carrier afterwards does not recompute the band.
    a.klicke(CAmpMod::USB); // ESB, band 30 to 50
    a.setze(CAmpMod::FREQUENZ, "60.5");
    a.setze(CAmpMod::PHASE, "-45");
    // The comma form "0,75" must be stored as 0.75.
    a.setze(CAmpMod::GLEICHANTEIL, "0,75");
    a.ok();
    EXPECT_EQ(a.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(a.aktualisiert, 1);

    // The AM record and the active modulator must receive identical values.
    for (const Modulatorsatz* m : {&s.amModulator, &s.modulator}) {
        EXPECT_EQ(m->esb, 1);
        EXPECT_EQ(m->traegerfrequenz, 60.5F);
        EXPECT_EQ(m->traegerphase, -45);
        EXPECT_EQ(m->konstante, 0.75F);
        EXPECT_EQ(m->bandpassVon, 30.0F);
        EXPECT_EQ(m->bandpassBis, 50.0F);
    }
    EXPECT_EQ(s.modulator.modulationsart, AMPLITUDENMODULATION);
    EXPECT_EQ(s.modulator.geaendert, 1);
    // realerModulator is kept from before, while the carrier amplitude is set to 1.
    EXPECT_EQ(s.modulator.realerModulator, vorher.modulator.realerModulator);
    EXPECT_EQ(s.modulator.traegeramplitude, 1.0F);
    // The AM record's own change flag is left as it was.
    EXPECT_EQ(s.amModulator.geaendert, vorher.amModulator.geaendert);

    // Carrier frequency and phase are copied into both demodulator records. The constant is copied
    // only into the active demodulator, as the check for 7.0F below shows.
    EXPECT_EQ(s.demodulator.traegerfrequenz, 60.5F);
    EXPECT_EQ(s.demodulator.traegerphase, -45);
    EXPECT_EQ(s.demodulator.konstante, 0.75F);
    EXPECT_EQ(s.demodulator.geaendert, 0);
    EXPECT_EQ(s.demodulator.demodulationsart, vorher.demodulator.demodulationsart);
    EXPECT_EQ(s.amDemodulator.traegerfrequenz, 60.5F);
    EXPECT_EQ(s.amDemodulator.traegerphase, -45);
    EXPECT_EQ(s.amDemodulator.konstante, 7.0F);
    // The FM and PM records must stay bit-identical, and so must all of set 1.
    EXPECT_TRUE(bitgleich(s.fmModulator, vorher.fmModulator));
    EXPECT_TRUE(bitgleich(s.pmModulator, vorher.pmModulator));
    EXPECT_TRUE(bitgleich(s.fmDemodulator, vorher.fmDemodulator));
    EXPECT_TRUE(bitgleich(s.pmDemodulator, vorher.pmDemodulator));
    EXPECT_TRUE(bitgleich(a.saetze[0], satz1));
}

// Abbruch, Escape and the close box leave the kind and every value.
TEST(AmpMod, AbbruchAendertNichts) {
    // Each value of weg is one way out: 0 is the Abbruch button, 1 is an Escape key press, 2 is
    // close().
    for (int weg = 0; weg < 3; ++weg) {
        SCOPED_TRACE(weg);
        Aufbau a;
        a.dialog.satzwahl = 0; // set 2 runs PM
        a.oeffnen();
        const Parametersaetze vorher = a.saetze;
        a.setze(CAmpMod::FREQUENZ, "70");
        a.klicke(CAmpMod::ESB);
        if (weg == 0) {
            a.klicke(CAmpMod::ABBRUCH);
        } else if (weg == 1) {
            QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&a.dialog, &taste);
        } else {
            a.dialog.close();
        }
        EXPECT_FALSE(a.dialog.isVisible());
        // Set 2 keeps running PM, so the modulation kind was not switched to AM.
        EXPECT_EQ(a.saetze[1].modulator.modulationsart, PHASENMODULATION);
        EXPECT_TRUE(bitgleich(a.saetze, vorher));
        EXPECT_EQ(a.aktualisiert, 0);
    }
}

} // namespace
} // namespace signalwerk
