// The FM/PM modulator dialog: title, unit and values by kind and set, the
// conditions, the write-back into the set's records, help; and how it and
// the AM dialog share a set's active modulator.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/AmpMod.h"
#include "dialogs/Pmmod.h"
#include "modulatordialog_test_hilfen.h"

namespace signalwerk {
namespace {

using Aufbau = Dialogaufbau<CPmmod>;

constexpr int FM = 1, PM = 0;

bool gewaehlt(const Aufbau& a, int id) { return a.dialog.element<QRadioButton>(id)->isChecked(); }

// Every stored FM/PM record gets values of its own, so that a dialog
// showing the wrong one is caught.
void gespeicherteVorbereiten(Parametersaetze& saetze) {
    float frequenz = 20;
    for (Parametersatz& s : saetze) {
        for (Modulatorsatz* m : {&s.fmModulator, &s.pmModulator}) {
            frequenz += 10;
            m->traegerfrequenz = frequenz;
            m->traegerphase = static_cast<std::int32_t>(frequenz) - 100;
            m->konstante = frequenz / 100;
            m->realerModulator = frequenz > 45 ? 1 : 0;
        }
    }
}

TEST(Pmmod, TitelEinheitUndFelderNachArtUndSatz) {
    const struct {
        int satzwahl;
        int artwahl;
        const char* titel;
        const char* einheit;
        const char* frequenz;
        const char* phase;
        const char* konstante;
        bool real;
    } faelle[] = {
        {1, FM, "Optionen für FM-Modulator 1", "kHz/V", "30", "-70", "0.3", false},
        {1, PM, "Optionen für PM-Modulator 1", "1/V", "40", "-60", "0.4", false},
        {0, FM, "Optionen für FM-Modulator 2", "kHz/V", "50", "-50", "0.5", true},
        {0, PM, "Optionen für PM-Modulator 2", "1/V", "60", "-40", "0.6", true},
        {1, FM, "Optionen für FM-Modulator 1", "kHz/V", "30", "-70", "0.3", false}, // after PM
    };
    Aufbau a;
    EXPECT_EQ(a.dialog.windowTitle(), QStringLiteral("Phasenmodulation"));
    gespeicherteVorbereiten(a.saetze);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.titel);
        a.dialog.satzwahl = f.satzwahl;
        a.dialog.artwahl = f.artwahl;
        a.oeffnen();
        EXPECT_EQ(a.dialog.windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(a.dialog.element<QLabel>(CPmmod::KONSTANTE_EINHEIT)->text(), QString::fromUtf8(f.einheit));
        EXPECT_EQ(a.text(CPmmod::FREQUENZ), QString::fromUtf8(f.frequenz));
        EXPECT_EQ(a.text(CPmmod::PHASE), QString::fromUtf8(f.phase));
        EXPECT_EQ(a.text(CPmmod::KONSTANTE), QString::fromUtf8(f.konstante));
        EXPECT_EQ(gewaehlt(a, CPmmod::REAL), f.real);
        EXPECT_EQ(gewaehlt(a, CPmmod::IDEAL), !f.real);
        a.dialog.reject();
    }
}

TEST(Pmmod, BeschriftungenUndKeineSperren) {
    Aufbau a;
    a.oeffnen();
    texteDerElemente(a.dialog, {{CPmmod::IDEAL, "idealer Modulator"},
                                {CPmmod::REAL, "realer Modulator"},
                                {CPmmod::TRAEGERHINWEIS, "Trägersignal: Amplitude = 1"},
                                {CPmmod::FREQUENZ_TEXT, "Frequenz:"},
                                {CPmmod::FREQUENZ_EINHEIT, "kHz"},
                                {CPmmod::PHASE_TEXT, " Phase:"},
                                {CPmmod::PHASE_EINHEIT, "Grad"},
                                {CPmmod::KONSTANTE_TEXT, "Modulatorkonstante:  "},
                                {CPmmod::OK_KNOPF, "OK"},
                                {CPmmod::ABBRUCH, "Abbruch"},
                                {CPmmod::HILFE, "Hilfe"}});
    for (int wahl : {CPmmod::REAL, CPmmod::IDEAL}) {
        a.klicke(wahl);
        for (int id : {CPmmod::FREQUENZ, CPmmod::PHASE, CPmmod::KONSTANTE}) {
            EXPECT_TRUE(a.dialog.element<QWidget>(id)->isEnabled()) << id;
        }
    }
}

// A stored choice that is neither 0 nor 1 (the active modulator of set 1
// starts with -1) checks neither button and is kept by OK: it still counts
// as the real modulator.
TEST(Pmmod, WahlAusserhalbDerKnoepfeBleibt) {
    Aufbau a;
    a.saetze[0].fmModulator.realerModulator = -1;
    a.oeffnen();
    EXPECT_FALSE(gewaehlt(a, CPmmod::IDEAL));
    EXPECT_FALSE(gewaehlt(a, CPmmod::REAL));
    a.ok();
    EXPECT_EQ(a.saetze[0].fmModulator.realerModulator, -1);
    EXPECT_EQ(a.saetze[0].modulator.realerModulator, -1);

    a.saetze[0].fmModulator.realerModulator = 0;
    a.oeffnen();
    EXPECT_TRUE(gewaehlt(a, CPmmod::IDEAL));
    a.klicke(CPmmod::REAL);
    EXPECT_FALSE(gewaehlt(a, CPmmod::IDEAL));
    a.ok();
    EXPECT_EQ(a.saetze[0].fmModulator.realerModulator, 1);
}

TEST(Pmmod, WiederholenBehaeltDieEingaben) {
    Aufbau a;
    a.oeffnen();
    a.setze(CPmmod::KONSTANTE, "-1");
    a.antworten.meldungBeantworten(Antwort::Wiederholen);
    a.ok();
    EXPECT_TRUE(a.dialog.isVisible());
    EXPECT_EQ(a.text(CPmmod::KONSTANTE), QStringLiteral("-1"));
    a.setze(CPmmod::KONSTANTE, "2");
    a.ok();
    EXPECT_EQ(a.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(a.saetze[0].fmModulator.konstante, 2.0F);
}

// OK stores into the selected set's record of the selected kind and its
// active modulator, copies carrier and constant into the active demodulator
// and that kind's, and leaves the other set, the other kind and the AM band
// alone.
TEST(Pmmod, OkSchreibtInDenGewaehltenSatzUndDieGewaehlteArt) {
    const struct {
        int satzwahl;
        int artwahl;
        Modulationsart art;
        Modulatorsatz Parametersatz::*gespeichert;
        Modulatorsatz Parametersatz::*anderer;
        Demodulatorsatz Parametersatz::*demodulator;
        Demodulatorsatz Parametersatz::*andererDemodulator;
    } faelle[] = {
        {1, FM, FREQUENZMODULATION, &Parametersatz::fmModulator, &Parametersatz::pmModulator,
         &Parametersatz::fmDemodulator, &Parametersatz::pmDemodulator},
        {0, FM, FREQUENZMODULATION, &Parametersatz::fmModulator, &Parametersatz::pmModulator,
         &Parametersatz::fmDemodulator, &Parametersatz::pmDemodulator},
        {1, PM, PHASENMODULATION, &Parametersatz::pmModulator, &Parametersatz::fmModulator,
         &Parametersatz::pmDemodulator, &Parametersatz::fmDemodulator},
        {0, PM, PHASENMODULATION, &Parametersatz::pmModulator, &Parametersatz::fmModulator,
         &Parametersatz::pmDemodulator, &Parametersatz::fmDemodulator},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.satzwahl << " " << f.artwahl);
        Aufbau a;
        a.dialog.satzwahl = f.satzwahl;
        a.dialog.artwahl = f.artwahl;
        const int index = f.satzwahl == 1 ? 0 : 1;
        Parametersatz& s = a.saetze[index];
        s.modulator.geaendert = 0;
        s.modulator.esb = 1;
        s.modulator.bandpassVon = 12.5F;
        a.oeffnen();
        const Parametersatz vorher = s;
        const Parametersatz andererSatz = a.saetze[1 - index];
        a.klicke(CPmmod::REAL);
        a.setze(CPmmod::FREQUENZ, "30");
        a.setze(CPmmod::PHASE, "90");
        a.setze(CPmmod::KONSTANTE, "2,5");
        a.ok();
        EXPECT_EQ(a.aktualisiert, 1);

        for (const Modulatorsatz* m : {&(s.*f.gespeichert), &s.modulator}) {
            EXPECT_EQ(m->realerModulator, 1);
            EXPECT_EQ(m->traegerfrequenz, 30.0F);
            EXPECT_EQ(m->traegerphase, 90);
            EXPECT_EQ(m->konstante, 2.5F);
        }
        EXPECT_EQ(s.modulator.modulationsart, f.art);
        EXPECT_EQ(s.modulator.geaendert, 1);
        EXPECT_EQ(s.modulator.esb, 1);
        EXPECT_EQ(s.modulator.bandpassVon, 12.5F);
        EXPECT_EQ(s.modulator.bandpassBis, vorher.modulator.bandpassBis);
        EXPECT_EQ(s.modulator.traegeramplitude, 1.0F);
        for (const Demodulatorsatz* d : {&(s.*f.demodulator), &s.demodulator}) {
            EXPECT_EQ(d->traegerfrequenz, 30.0F);
            EXPECT_EQ(d->traegerphase, 90);
            EXPECT_EQ(d->konstante, 2.5F);
        }
        EXPECT_EQ(s.demodulator.demodulationsart, vorher.demodulator.demodulationsart);
        EXPECT_TRUE(bitgleich(s.*f.anderer, vorher.*f.anderer));
        EXPECT_TRUE(bitgleich(s.*f.andererDemodulator, vorher.*f.andererDemodulator));
        EXPECT_TRUE(bitgleich(s.amModulator, vorher.amModulator));
        EXPECT_TRUE(bitgleich(s.amDemodulator, vorher.amDemodulator));
        EXPECT_TRUE(bitgleich(a.saetze[1 - index], andererSatz));
    }
}

// Opening FM for set 1 (which runs AM), changing the carrier and backing
// out leaves set 1 on AM, and the next FM opening shows the old FM values.
TEST(Pmmod, AbbruchLaesstDieArt) {
    Aufbau a;
    a.oeffnen();
    const Parametersaetze vorher = a.saetze;
    a.setze(CPmmod::FREQUENZ, "70");
    a.klicke(CPmmod::ABBRUCH);
    EXPECT_EQ(a.saetze[0].modulator.modulationsart, AMPLITUDENMODULATION);
    EXPECT_TRUE(bitgleich(a.saetze, vorher));
    EXPECT_EQ(a.aktualisiert, 0);
    a.oeffnen();
    EXPECT_EQ(a.text(CPmmod::FREQUENZ), QStringLiteral("50"));
}

// AM -> FM -> AM: the AM dialog shows the AM values last confirmed, not the
// FM carrier, and confirming it makes the set AM again with them.
TEST(Pmmod, AmFmAmZeigtDieAltenAmWerte) {
    Aufbau a;
    CAmpMod am(a.saetze, [&a] { ++a.aktualisiert; });
    am.show();
    am.element<QLineEdit>(CAmpMod::FREQUENZ)->setText(QStringLiteral("40"));
    am.element<QPushButton>(CAmpMod::OK_KNOPF)->click();
    ASSERT_EQ(a.saetze[0].modulator.traegerfrequenz, 40.0F);

    a.oeffnen();
    a.setze(CPmmod::FREQUENZ, "30");
    a.ok();
    EXPECT_EQ(a.saetze[0].modulator.modulationsart, FREQUENZMODULATION);
    EXPECT_EQ(a.saetze[0].modulator.traegerfrequenz, 30.0F);

    am.show();
    EXPECT_EQ(am.element<QLineEdit>(CAmpMod::FREQUENZ)->text(), QStringLiteral("40"));
    am.element<QPushButton>(CAmpMod::OK_KNOPF)->click();
    EXPECT_EQ(a.saetze[0].modulator.modulationsart, AMPLITUDENMODULATION);
    EXPECT_EQ(a.saetze[0].modulator.traegerfrequenz, 40.0F);
    EXPECT_EQ(a.saetze[0].demodulator.traegerfrequenz, 40.0F);
    EXPECT_EQ(a.aktualisiert, 3);
}

} // namespace
} // namespace signalwerk
