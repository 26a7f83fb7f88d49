// The commands of "&Parameterwahl" and "&Optionen", driven by id.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <map>

#include "core/quelle.h"
#include "frame/MainFrm.h"
#include "platform/dialogdienst.h"
#include "resources/befehlsids.h"
#include "tests/frame/rahmenprobe.h"

using namespace signalwerk;

namespace {

// Message text shown when a set without modulation is used while the locus window is open.
const QString ORTSKURVENWARNUNG =
    QString::fromUtf8("Ortskurve des Äquivalenten Tiefpaßsignals von r(t)\nnur bei modulierten Signalen sinnvoll");


// Frame whose modal dialogs return at once without storing anything, so commands can be checked
// without user input.
struct Rahmen {
    Rahmen() {
        Rahmenprobe::modalAusfuehren(rahmen) = [](QDialog&) {};
        rahmen.resize(1200, 900);
        rahmen.show();
    }
    // n is 1 or 2 and maps to saetze()[0] or [1]; the tests use 3 - n for the other set.
    Parametersatz& satz(int n) { return rahmen.saetze()[n - 1]; }
    // Marks every cursor visible, so that a refresh shows by clearing them.
    void cursorZeigen() {
        for (Ausgabeoptionen& o : rahmen.ausgabeoptionen()) {
            o.cursorSichtbar = 1;
        }
    }
    // True only when every window's flag is 0; a single window left at 1 counts as no refresh.
    bool aufgefrischt() {
        for (const Ausgabeoptionen& o : rahmen.ausgabeoptionen()) {
            if (o.cursorSichtbar != 0) {
                return false;
            }
        }
        return true;
    }
    // Updates the commands first, because check marks follow the sets only when
    // aktualisiereBefehle runs.
    bool markiert(int id) {
        rahmen.aktualisiereBefehle();
        return rahmen.aktion(id)->isChecked();
    }
    // Button of that set's toolbar for the command id. The result is nullptr if the action has no
    // widget on that toolbar or the widget is not a QToolButton.
    QToolButton* knopf(int satz, int id) {
        QToolBar* leiste = rahmen.symbolleiste(satz);
        return qobject_cast<QToolButton*>(leiste->widgetForAction(rahmen.aktion(id)));
    }
    // Declared before rahmen, so the answers exist for the frame's whole life.
    Antwortvorrat antworten;
    CMainFrame rahmen;
};

// The shape of every warning here: the given text, title "Achtung", exclamation mark, OK button.
Meldungsanfrage achtung(const QString& text) {
    return {text, QStringLiteral("Achtung"), Symbol::Ausrufezeichen, Knoepfe::Ok};
}

const Meldungsanfrage ORTSKURVENMELDUNG = achtung(ORTSKURVENWARNUNG);

} // namespace

// The last active set refuses to go: message, nothing changes, no refresh.
TEST(Aktivieren, LetzterAktiverSatzBleibtAn) {
    const struct {
        int satz, id;
        const char* text;
    } faelle[] = {
        {1, SATZ1_AKTIV, "Vor der Deaktivierung des Parametersatzes 1\nParametersatz 2 aktivieren"},
        {2, SATZ2_AKTIV, "Vor der Deaktivierung des Parametersatzes 2\nParametersatz 1 aktivieren"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id);
        Rahmen r;
        r.satz(f.satz).aktiv = 1;
        // 3 - f.satz is the other set, switched off, so f.satz is the last active one.
        r.satz(3 - f.satz).aktiv = 0;
        r.cursorZeigen();
        r.rahmen.befehl(f.id);
        EXPECT_EQ(r.antworten.meldungen, std::vector{achtung(QString::fromUtf8(f.text))});
        EXPECT_EQ(r.satz(f.satz).aktiv, 1);
        EXPECT_EQ(r.satz(3 - f.satz).aktiv, 0);
        EXPECT_TRUE(r.markiert(f.id));
        // A refused command leaves the cursors as they were: no refresh.
        EXPECT_FALSE(r.aufgefrischt());
    }
}

TEST(Aktivieren, BeiBeidenAktivGehtEinerAus) {
    Rahmen r;
    r.satz(2).aktiv = 1;
    // The locus window is open, yet switching a set off never warns.
    r.rahmen.oeffneFenster(index(Fensterart::Ortskurve));
    r.cursorZeigen();
    r.rahmen.befehl(SATZ2_AKTIV);
    EXPECT_EQ(r.satz(1).aktiv, 1);
    EXPECT_EQ(r.satz(2).aktiv, 0);
    EXPECT_FALSE(r.markiert(SATZ2_AKTIV));
    EXPECT_TRUE(r.markiert(SATZ1_AKTIV));
    EXPECT_TRUE(r.aufgefrischt());
    EXPECT_TRUE(r.antworten.meldungen.empty());
}

// Switching on warns only when the locus window is open and the set is not
// modulated; the set is switched on either way.
TEST(Aktivieren, OrtskurvenwarnungBeimEinschalten) {
    const struct {
        bool ortskurveOffen;
        std::int32_t modulationsart;
        bool warnung;
    } faelle[] = {
        {true, KEINE_MODULATION, true},
        {true, FREQUENZMODULATION, false},
        {false, KEINE_MODULATION, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ortskurveOffen << " " << f.modulationsart);
        Rahmen r;
        r.satz(2).modulator.modulationsart = f.modulationsart;
        if (f.ortskurveOffen) {
            r.rahmen.oeffneFenster(index(Fensterart::Ortskurve));
        }
        // An OK answer is queued for the case where the warning appears.
        r.antworten.meldungBeantworten(Antwort::Ok);
        r.cursorZeigen();
        r.rahmen.befehl(SATZ2_AKTIV);
        EXPECT_EQ(r.antworten.meldungen,
                  f.warnung ? std::vector{ORTSKURVENMELDUNG} : std::vector<Meldungsanfrage>{});
        // The set is switched on whether or not the warning was shown.
        EXPECT_EQ(r.satz(2).aktiv, 1);
        EXPECT_TRUE(r.markiert(SATZ2_AKTIV));
        EXPECT_TRUE(r.aufgefrischt());
    }
}

// A value other than 0 and 1 from a settings file counts as switched on, as
// the computation sees it; switching off leaves 0.
TEST(Aktivieren, UngewohnterWertZaehltAlsAn) {
    Rahmen r;
    // 7 is checked like 1. Switching off writes 0, and switching on again writes 1, not the old 7.
    r.satz(2).aktiv = 7;
    EXPECT_TRUE(r.markiert(SATZ2_AKTIV));
    r.rahmen.befehl(SATZ2_AKTIV);
    EXPECT_EQ(r.satz(2).aktiv, 0);
    r.rahmen.befehl(SATZ2_AKTIV);
    EXPECT_EQ(r.satz(2).aktiv, 1);
}

TEST(KeineModulation, WarntNurBeiAktivemSatzUndOffenerOrtskurve) {
    // Warns only when the set is active and the locus window is open: the two cases without either
    // get no message.
    const struct {
        int id, satz;
        std::int32_t aktiv;
        bool ortskurveOffen, warnung;
    } faelle[] = {
        {SATZ1_KEINE_MODULATION, 1, 1, true, true},   {SATZ2_KEINE_MODULATION, 2, 1, true, true},
        {SATZ2_KEINE_MODULATION, 2, 0, true, false},  {SATZ1_KEINE_MODULATION, 1, 1, false, false},
        {SATZ2_KEINE_MODULATION, 2, 1, false, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.id << " aktiv " << f.aktiv << " offen " << f.ortskurveOffen);
        Rahmen r;
        r.satz(f.satz).aktiv = f.aktiv;
        r.satz(f.satz).modulator.modulationsart = AMPLITUDENMODULATION;
        // Lowered so that raising it by the command is visible.
        r.satz(f.satz).modulator.geaendert = 0;
        if (f.ortskurveOffen) {
            r.rahmen.oeffneFenster(index(Fensterart::Ortskurve));
        }
        // Copied before the command, so the other set's modulation can be compared afterwards.
        const Parametersatz anderer = r.satz(3 - f.satz);
        r.cursorZeigen();
        r.rahmen.befehl(f.id);
        EXPECT_EQ(r.antworten.meldungen,
                  f.warnung ? std::vector{ORTSKURVENMELDUNG} : std::vector<Meldungsanfrage>{});
        EXPECT_EQ(r.satz(f.satz).modulator.modulationsart, KEINE_MODULATION);
        EXPECT_EQ(r.satz(f.satz).modulator.geaendert, 1);
        EXPECT_EQ(r.satz(3 - f.satz).modulator.modulationsart, anderer.modulator.modulationsart);
        EXPECT_TRUE(r.markiert(f.id));
        EXPECT_TRUE(r.aufgefrischt());
    }
}

TEST(KanalUndDemodulator, IdealUndKeineSetzenArtUndFlag) {
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        Rahmen r;
        Parametersatz& s = r.satz(n);
        // Both kinds start away from the values the commands set, and both flags start at 0.
        s.kanalart = PHASENVERZERRUNGEN;
        s.kanalIdealGeaendert = 0;
        s.demodulator.demodulationsart = PM_DEMODULATION;
        s.demodulator.geaendert = 0;
        r.cursorZeigen();
        r.rahmen.befehl(n == 1 ? SATZ1_IDEALER_KANAL : SATZ2_IDEALER_KANAL);
        EXPECT_EQ(s.kanalart, IDEALER_KANAL);
        EXPECT_EQ(s.kanalIdealGeaendert, 1);
        EXPECT_TRUE(r.aufgefrischt());
        r.cursorZeigen();
        r.rahmen.befehl(n == 1 ? SATZ1_KEINE_DEMODULATION : SATZ2_KEINE_DEMODULATION);
        EXPECT_EQ(s.demodulator.demodulationsart, KEINE_DEMODULATION);
        EXPECT_EQ(s.demodulator.geaendert, 1);
        EXPECT_TRUE(r.aufgefrischt());
        // The other set was not touched and still holds IDEALER_KANAL.
        EXPECT_EQ(r.satz(3 - n).kanalart, IDEALER_KANAL);
        EXPECT_TRUE(r.antworten.meldungen.empty());
    }
}

// The target takes over every parameter, stays switched on or off as it was,
// keeps its buffers and has every flag raised.
TEST(SatzKopieren, UebernimmtAllesAusserAktivUndPuffer) {
    for (int ziel : {1, 2}) {
        SCOPED_TRACE(ziel);
        Rahmen r;
        const int quelle = 3 - ziel;
        // Target on, source off: after the copy the target must still be on, showing that aktiv is
        // not copied.
        r.satz(ziel).aktiv = 1;
        r.satz(quelle).aktiv = 0;
        Parametersatz& q = r.satz(quelle);
        waehleMustersignal(q, RAMPENSIGNAL);
        q.modulator.modulationsart = PHASENMODULATION;
        q.modulator.traegerfrequenz = 77;
        q.amModulator.konstante = 0.25F;
        q.fmModulator.traegerfrequenz = 61;
        q.pmModulator.konstante = 3;
        q.kanalart = DAEMPFUNGSVERZERRUNGEN;
        q.bandbegrenzung.bandbreite = 12;
        q.gaussbandpass.mittenfrequenz = 44;
        q.phasenverzerrung.grenzfrequenz = 9;
        q.demodulator.demodulationsart = FM_DEMODULATION;
        q.amDemodulator.zeitkonstante = 0.5F;
        q.fmDemodulator.frequenzabweichung = 6;
        q.pmDemodulator.phasenabweichung = 30;
        // Values in the signal buffers; the target's own value, -5, must survive the copy.
        q.signale.q.wert[17] = 123;
        // the source's flags are all down: the target's must rise anyway
        q.koeffizienten.geaendert = q.modulator.geaendert = q.kanalIdealGeaendert = 0;
        q.bandbegrenzung.geaendert = q.gaussbandpass.geaendert = q.phasenverzerrung.geaendert = 0;
        q.demodulator.geaendert = 0;
        // Snapshot of the source for comparing the coefficient tables afterwards.
        const Parametersatz vorher = q;
        r.satz(ziel).signale.q.wert[17] = -5;
        r.cursorZeigen();

        // SATZ1_WIE_SATZ2 copies set 2 into set 1, and SATZ2_WIE_SATZ1 does the reverse.
        r.rahmen.befehl(ziel == 1 ? SATZ1_WIE_SATZ2 : SATZ2_WIE_SATZ1);

        const Parametersatz& z = r.satz(ziel);
        EXPECT_EQ(z.aktiv, 1);
        EXPECT_EQ(q.aktiv, 0);
        EXPECT_EQ(z.quellenart, RAMPENSIGNAL);
        EXPECT_EQ(z.koeffizienten.amplitude, vorher.koeffizienten.amplitude);
        EXPECT_EQ(z.koeffizienten.phase, vorher.koeffizienten.phase);
        EXPECT_EQ(z.modulator.modulationsart, PHASENMODULATION);
        EXPECT_EQ(z.modulator.traegerfrequenz, 77);
        EXPECT_EQ(z.amModulator.konstante, 0.25F);
        EXPECT_EQ(z.fmModulator.traegerfrequenz, 61);
        EXPECT_EQ(z.pmModulator.konstante, 3);
        EXPECT_EQ(z.kanalart, DAEMPFUNGSVERZERRUNGEN);
        EXPECT_EQ(z.bandbegrenzung.bandbreite, 12);
        EXPECT_EQ(z.gaussbandpass.mittenfrequenz, 44);
        EXPECT_EQ(z.phasenverzerrung.grenzfrequenz, 9);
        EXPECT_EQ(z.demodulator.demodulationsart, FM_DEMODULATION);
        EXPECT_EQ(z.amDemodulator.zeitkonstante, 0.5F);
        EXPECT_EQ(z.fmDemodulator.frequenzabweichung, 6);
        EXPECT_EQ(z.pmDemodulator.phasenabweichung, 30);
        EXPECT_EQ(z.signale.q.wert[17], -5);
        for (std::int32_t flag : {z.koeffizienten.geaendert, z.modulator.geaendert, z.kanalIdealGeaendert,
                                  z.bandbegrenzung.geaendert, z.gaussbandpass.geaendert,
                                  z.phasenverzerrung.geaendert, z.demodulator.geaendert}) {
            EXPECT_EQ(flag, 1);
        }
        EXPECT_EQ(q.modulator.geaendert, 0) << "the source is left alone";
        // The copy command never carries a check mark; the ramp mark follows the copied source
        // kind.
        EXPECT_FALSE(r.markiert(ziel == 1 ? SATZ1_WIE_SATZ2 : SATZ2_WIE_SATZ1));
        EXPECT_TRUE(r.markiert(ziel == 1 ? SATZ1_RAMPE : SATZ2_RAMPE));
        EXPECT_TRUE(r.aufgefrischt());
    }
}

// Each pattern command loads its table into its own set only.
TEST(Mustersignal, FuelltNurDenEigenenSatz) {
    // Both arrays are indexed with muster - 1, so the loop relies on the pattern values running
    // from 1 to 5 in this order.
    const int satz1[] = {SATZ1_MUSTERSIGNAL_1, SATZ1_MUSTERSIGNAL_2, SATZ1_DREIECK, SATZ1_RAMPE, SATZ1_TRAPEZ};
    const int satz2[] = {SATZ2_MUSTERSIGNAL_1, SATZ2_MUSTERSIGNAL_2, SATZ2_DREIECK, SATZ2_RAMPE, SATZ2_TRAPEZ};
    for (int n : {1, 2}) {
        for (int muster = MUSTERSIGNAL_1; muster <= TRAPEZSIGNAL; ++muster) {
            const int id = (n == 1 ? satz1 : satz2)[muster - 1];
            SCOPED_TRACE(id);
            Rahmen r;
            r.satz(n).koeffizienten.geaendert = 0;
            // Set to the value the command must not leave behind: set 1's commands make it 1, set
            // 2's make it 0.
            r.rahmen.koeffizientenSatzwahl() = n == 1 ? 0 : 1; // left elsewhere by an earlier command
            const Parametersatz anderer = r.satz(3 - n);
            // The other set's marks are noted before the command; none may change.
            std::map<int, bool> markenDesAnderen;
            for (int andereId : n == 1 ? satz2 : satz1) {
                markenDesAnderen[andereId] = r.markiert(andereId);
            }
            r.cursorZeigen();
            r.rahmen.befehl(id);
            const Koeffizientensatz tabelle = mustersignal(muster);
            EXPECT_EQ(r.satz(n).quellenart, muster);
            EXPECT_EQ(r.satz(n).koeffizienten.amplitude, tabelle.amplitude);
            EXPECT_EQ(r.satz(n).koeffizienten.frequenz, tabelle.frequenz);
            EXPECT_EQ(r.satz(n).koeffizienten.phase, tabelle.phase);
            EXPECT_EQ(r.satz(n).koeffizienten.geaendert, 1);
            EXPECT_EQ(r.rahmen.koeffizientenSatzwahl(), n == 1 ? 1 : 0);
            EXPECT_EQ(r.satz(3 - n).quellenart, anderer.quellenart);
            EXPECT_EQ(r.satz(3 - n).koeffizienten.amplitude, anderer.koeffizienten.amplitude);
            for (const auto& [andereId, marke] : markenDesAnderen) {
                EXPECT_EQ(r.markiert(andereId), marke) << andereId;
            }
            EXPECT_TRUE(r.markiert(id));
            EXPECT_TRUE(r.aufgefrischt());
            // Pattern commands load their table directly and run no dialog.
            EXPECT_TRUE(Rahmenprobe::dialogaufrufe(r.rahmen).empty());
        }
    }
}

// "nach Koeffizienteneingabe": the source choice is 0 before the dialog runs,
// whatever the dialog then does.
TEST(Koeffizienteneingabe, QuellenartNullVorDemDialog) {
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        Rahmen r;
        // Both sets show the triangle, so the command's change and its confinement to one set both
        // become visible.
        r.satz(1).quellenart = DREIECKSIGNAL;
        r.satz(2).quellenart = DREIECKSIGNAL;
        r.cursorZeigen();
        r.rahmen.befehl(n == 1 ? SATZ1_KOEFFIZIENTEN : SATZ2_KOEFFIZIENTEN);
        // The modal hook stores nothing, so the value seen is what the command set before running
        // the dialog.
        EXPECT_EQ(r.satz(n).quellenart, KOEFFIZIENTENEINGABE);
        EXPECT_EQ(r.satz(3 - n).quellenart, DREIECKSIGNAL);
        EXPECT_EQ(r.rahmen.koeffizientenSatzwahl(), n == 1 ? 1 : 0);
        // One call of the coefficient dialog, with selector 1 for set 1 and 0 for set 2.
        EXPECT_EQ(Rahmenprobe::dialogaufrufe(r.rahmen),
                  (std::vector<Dialogaufruf>{{Dialogwahl::Koeffizienten, n == 1 ? 1 : 0}}));
        EXPECT_TRUE(r.markiert(n == 1 ? SATZ1_KOEFFIZIENTEN : SATZ2_KOEFFIZIENTEN));
        EXPECT_FALSE(r.markiert(n == 1 ? SATZ1_DREIECK : SATZ2_DREIECK));
    }
}

// The dialog commands only set the selectors and run the dialog; storing and
// refreshing is the dialog's business on OK.
TEST(Dialogbefehle, SetzenDieWahlenDesDialogs) {
    // FM and PM share one dialog for each side; the third value is 1 for FM and 0 for PM. The
    // second value is 1 for set 1 and 0 for set 2.
    const struct {
        int id;
        Dialogaufruf aufruf;
    } faelle[] = {
        {SATZ1_AM, {Dialogwahl::AmModulator, 1}},
        {SATZ2_AM, {Dialogwahl::AmModulator, 0}},
        {SATZ1_FM, {Dialogwahl::PmModulator, 1, 1}},
        {SATZ2_FM, {Dialogwahl::PmModulator, 0, 1}},
        {SATZ1_PM, {Dialogwahl::PmModulator, 1, 0}},
        {SATZ2_PM, {Dialogwahl::PmModulator, 0, 0}},
        {SATZ1_BANDBEGRENZUNG, {Dialogwahl::BandPass, 1}},
        {SATZ2_BANDBEGRENZUNG, {Dialogwahl::BandPass, 0}},
        {SATZ1_DAEMPFUNGSVERZERRUNG, {Dialogwahl::GaussTp, 1}},
        {SATZ2_DAEMPFUNGSVERZERRUNG, {Dialogwahl::GaussTp, 0}},
        {SATZ1_PHASENVERZERRUNG, {Dialogwahl::PhasenVer, 1}},
        {SATZ2_PHASENVERZERRUNG, {Dialogwahl::PhasenVer, 0}},
        {SATZ1_AM_DEMODULATION, {Dialogwahl::AmDemodulator, 1}},
        {SATZ2_AM_DEMODULATION, {Dialogwahl::AmDemodulator, 0}},
        {SATZ1_FM_DEMODULATION, {Dialogwahl::PmDemodulator, 1, 1}},
        {SATZ2_FM_DEMODULATION, {Dialogwahl::PmDemodulator, 0, 1}},
        {SATZ1_PM_DEMODULATION, {Dialogwahl::PmDemodulator, 1, 0}},
        {SATZ2_PM_DEMODULATION, {Dialogwahl::PmDemodulator, 0, 0}},
        {OPTIONEN_FENSTER_1, {Dialogwahl::AusgabeZeit, 1}},
        {OPTIONEN_FENSTER_2, {Dialogwahl::AusgabeZeit, 0}},
        {OPTIONEN_FENSTER_3, {Dialogwahl::AusgabeSpektrum, 1}},
        {OPTIONEN_FENSTER_4, {Dialogwahl::AusgabeSpektrum, 0}},
        {OPTIONEN_FENSTER_5, {Dialogwahl::AusgabeKomplex}},
        {OPTIONEN_FENSTER_6, {Dialogwahl::Ort}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.id);
        Rahmen r;
        // Snapshot of both sets; no kind may change, since the no-op dialog stores nothing.
        const Parametersaetze vorher = r.rahmen.saetze();
        r.cursorZeigen();
        r.rahmen.befehl(f.id);
        EXPECT_EQ(Rahmenprobe::dialogaufrufe(r.rahmen), std::vector{f.aufruf});
        // No refresh either: that happens only when the dialog stores on OK.
        EXPECT_FALSE(r.aufgefrischt());
        for (int n : {1, 2}) {
            EXPECT_EQ(r.satz(n).modulator.modulationsart, vorher[n - 1].modulator.modulationsart);
            EXPECT_EQ(r.satz(n).kanalart, vorher[n - 1].kanalart);
            EXPECT_EQ(r.satz(n).demodulator.demodulationsart, vorher[n - 1].demodulator.demodulationsart);
        }
    }
}

// The right mouse button in a window asks for the same dialogs as the menu.
TEST(Dialogbefehle, OptionenJeFensterWieDasMenue) {
    const int ids[] = {OPTIONEN_FENSTER_1, OPTIONEN_FENSTER_2, OPTIONEN_FENSTER_3,
                       OPTIONEN_FENSTER_4, OPTIONEN_FENSTER_5, OPTIONEN_FENSTER_6};
    Rahmen r;
    for (int fenster = 0; fenster < 6; ++fenster) {
        // Each round asks once through the window and once through the menu, so the calls grow by
        // two, and the last two must be equal.
        r.rahmen.optionenZeigen(fensterMitIndex(fenster));
        r.rahmen.befehl(ids[fenster]);
        const std::vector<Dialogaufruf>& aufrufe = Rahmenprobe::dialogaufrufe(r.rahmen);
        ASSERT_EQ(aufrufe.size(), 2U * (fenster + 1));
        EXPECT_EQ(aufrufe.back(), aufrufe[aufrufe.size() - 2]);
    }
}

// A button pressed without the dialog storing anything (cancelled) keeps the
// mark where the set says.
TEST(Haken, AbgebrochenerDialogLaesstDenHakenStehen) {
    Rahmen r;
    r.satz(1).modulator.modulationsart = AMPLITUDENMODULATION;
    r.rahmen.aktualisiereBefehle();
    // trigger toggles a checkable action, but the frame puts the mark back where the set says
    // after the dialog stores nothing.
    r.rahmen.aktion(SATZ1_FM)->trigger();
    EXPECT_FALSE(r.rahmen.aktion(SATZ1_FM)->isChecked());
    EXPECT_TRUE(r.rahmen.aktion(SATZ1_AM)->isChecked());
    EXPECT_EQ(Rahmenprobe::dialogaufrufe(r.rahmen).size(), 1U);
}

// Every choice carries the check mark in the menu and shows pressed on its
// toolbar button exactly while its set holds that value; all stay enabled.
TEST(Haken, MenueUndKnopfFolgenDemSatz) {
    using Setzer = void (*)(Parametersatz&, std::int32_t);
    // Each group lists its ids in the order of the values the setter writes: the id at position i
    // is checked when the value is i. The active group has one id, so only value 0 runs, and it
    // sets aktiv to 1.
    const struct {
        std::vector<int> satz1, satz2;
        Setzer setze;
    } gruppen[] = {
        {{SATZ1_KOEFFIZIENTEN, SATZ1_MUSTERSIGNAL_1, SATZ1_MUSTERSIGNAL_2, SATZ1_DREIECK, SATZ1_RAMPE, SATZ1_TRAPEZ},
         {SATZ2_KOEFFIZIENTEN, SATZ2_MUSTERSIGNAL_1, SATZ2_MUSTERSIGNAL_2, SATZ2_DREIECK, SATZ2_RAMPE, SATZ2_TRAPEZ},
         [](Parametersatz& s, std::int32_t w) { s.quellenart = w; }},
        {{SATZ1_KEINE_MODULATION, SATZ1_AM, SATZ1_FM, SATZ1_PM},
         {SATZ2_KEINE_MODULATION, SATZ2_AM, SATZ2_FM, SATZ2_PM},
         [](Parametersatz& s, std::int32_t w) { s.modulator.modulationsart = w; }},
        {{SATZ1_IDEALER_KANAL, SATZ1_BANDBEGRENZUNG, SATZ1_DAEMPFUNGSVERZERRUNG, SATZ1_PHASENVERZERRUNG},
         {SATZ2_IDEALER_KANAL, SATZ2_BANDBEGRENZUNG, SATZ2_DAEMPFUNGSVERZERRUNG, SATZ2_PHASENVERZERRUNG},
         [](Parametersatz& s, std::int32_t w) { s.kanalart = w; }},
        {{SATZ1_KEINE_DEMODULATION, SATZ1_AM_DEMODULATION, SATZ1_FM_DEMODULATION, SATZ1_PM_DEMODULATION},
         {SATZ2_KEINE_DEMODULATION, SATZ2_AM_DEMODULATION, SATZ2_FM_DEMODULATION, SATZ2_PM_DEMODULATION},
         [](Parametersatz& s, std::int32_t w) { s.demodulator.demodulationsart = w; }},
        {{SATZ1_AKTIV}, {SATZ2_AKTIV}, [](Parametersatz& s, std::int32_t w) { s.aktiv = 1 - w; }},
    };
    // One frame for all groups; each setting stays in place until the group writes its next value.
    Rahmen r;
    for (int n : {1, 2}) {
        for (const auto& g : gruppen) {
            const std::vector<int>& ids = n == 1 ? g.satz1 : g.satz2;
            for (std::size_t wert = 0; wert < ids.size(); ++wert) {
                g.setze(r.satz(n), static_cast<std::int32_t>(wert));
                r.rahmen.aktualisiereBefehle();
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    SCOPED_TRACE(testing::Message() << "wert " << wert << " id " << ids[i]);
                    QAction* a = r.rahmen.aktion(ids[i]);
                    EXPECT_TRUE(a->isEnabled());
                    EXPECT_TRUE(a->isCheckable());
                    EXPECT_EQ(a->isChecked(), i == wert);
                    QToolButton* k = r.knopf(n, ids[i]);
                    // ASSERT stops the test if a choice has no toolbar button, since the next line
                    // would dereference it.
                    ASSERT_NE(k, nullptr);
                    EXPECT_EQ(k->isChecked(), i == wert);
                    EXPECT_TRUE(k->isEnabled());
                }
            }
        }
    }
    // The copy commands are enabled but never carry a mark.
    for (int id : {SATZ1_WIE_SATZ2, SATZ2_WIE_SATZ1}) {
        EXPECT_TRUE(r.rahmen.aktion(id)->isEnabled());
        EXPECT_FALSE(r.rahmen.aktion(id)->isChecked());
    }
}

// At start set 1 is on and set 2 off, and their buttons show it.
TEST(Haken, AktivknoepfeBeimStart) {
    Rahmen r;
    // Start state: set 1 active, set 2 inactive.
    EXPECT_TRUE(r.knopf(1, SATZ1_AKTIV)->isChecked());
    EXPECT_FALSE(r.knopf(2, SATZ2_AKTIV)->isChecked());
}

// Clicked on the toolbars as a user does: the pressed state follows the set,
// not the click.
TEST(Haken, KlickAufKnoepfe) {
    Rahmen r;
    QToolButton* aktiv1 = r.knopf(1, SATZ1_AKTIV);
    // Set 2 is off, so this click is refused with one message; the button stays pressed because
    // set 1 is still on.
    QTest::mouseClick(aktiv1, Qt::LeftButton);
    EXPECT_EQ(r.antworten.meldungen.size(), 1U);
    EXPECT_TRUE(aktiv1->isChecked());
    EXPECT_EQ(r.satz(1).aktiv, 1);

    // Choosing the triangle for set 2 moves only set 2's mark; set 1 keeps its coefficient mark.
    QTest::mouseClick(r.knopf(2, SATZ2_DREIECK), Qt::LeftButton);
    EXPECT_EQ(r.satz(2).quellenart, DREIECKSIGNAL);
    EXPECT_TRUE(r.knopf(2, SATZ2_DREIECK)->isChecked());
    EXPECT_FALSE(r.knopf(2, SATZ2_KOEFFIZIENTEN)->isChecked());
    EXPECT_TRUE(r.knopf(1, SATZ1_KOEFFIZIENTEN)->isChecked());

    QToolButton* fm = r.knopf(1, SATZ1_FM);
    // The FM dialog stores nothing, so the button is not left pressed, and one call with set 1 and
    // FM is recorded.
    QTest::mouseClick(fm, Qt::LeftButton);
    EXPECT_FALSE(fm->isChecked()) << "the dialog was not confirmed";
    EXPECT_EQ(Rahmenprobe::dialogaufrufe(r.rahmen), (std::vector<Dialogaufruf>{{Dialogwahl::PmModulator, 1, 1}}));
}
