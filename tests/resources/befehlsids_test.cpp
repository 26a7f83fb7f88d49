// The named command ids against the string table: a name that carries the
// wrong number shows another command's prompt.
#include "resources/befehlsids.h"
#include "resources/zeichenketten.h"

#include <gtest/gtest.h>

namespace signalwerk {
namespace {

// Every test here reads prompts through this helper, so an id that points at the wrong table entry
// shows up as a wrong prompt text rather than as a wrong number.
QString status(int id) { return Zeichenketten::programm().statuszeile(id); }

// Each row pairs the set-1 and set-2 id of one command. Both must contain the same description,
// and each must start with its own set's prefix. So a set-2 id that lands on the set-1 entry fails
// the prefix check even though the description matches.
TEST(Befehlsids, BefehleBeiderParametersaetzeTreffenIhreStatuszeile) {
    const struct {
        Befehlsid satz1, satz2;
        const char* text;
    } faelle[] = {
        {SATZ1_KOEFFIZIENTEN, SATZ2_KOEFFIZIENTEN, "Quellensignal: entsprechend Koeffizienteneingabe"},
        {SATZ1_MUSTERSIGNAL_1, SATZ2_MUSTERSIGNAL_1, "Quellensignal: entsprechend Mustersignal 1"},
        {SATZ1_MUSTERSIGNAL_2, SATZ2_MUSTERSIGNAL_2, "Quellensignal: entsprechend Mustersignal 2"},
        {SATZ1_DREIECK, SATZ2_DREIECK, "Quellensignal: entsprechend Dreiecksignal"},
        {SATZ1_RAMPE, SATZ2_RAMPE, "Quellensignal: entsprechend Rampensignal"},
        {SATZ1_TRAPEZ, SATZ2_TRAPEZ, "Quellensignal: entsprechend Trapezsignal"},
        {SATZ1_KEINE_MODULATION, SATZ2_KEINE_MODULATION, "Modulation: keine Modulation"},
        {SATZ1_AM, SATZ2_AM, "Modulation: AM  Modulation"},
        {SATZ1_FM, SATZ2_FM, "Modulation: FM  Modulation"},
        {SATZ1_PM, SATZ2_PM, "Modulation: PM  Modulation"},
        {SATZ1_IDEALER_KANAL, SATZ2_IDEALER_KANAL, "Kanalmodell: idealer Kanal"},
        {SATZ1_BANDBEGRENZUNG, SATZ2_BANDBEGRENZUNG, "Kanalmodell: Bandbegrenzung"},
        {SATZ1_DAEMPFUNGSVERZERRUNG, SATZ2_DAEMPFUNGSVERZERRUNG, "Kanalmodell: Gaußbandpass"},
        {SATZ1_PHASENVERZERRUNG, SATZ2_PHASENVERZERRUNG, "Kanalmodell: Phasenverzerrung"},
        {SATZ1_KEINE_DEMODULATION, SATZ2_KEINE_DEMODULATION, "Demodulation: keine Demodulation"},
        {SATZ1_AM_DEMODULATION, SATZ2_AM_DEMODULATION, "Demodulation: AM-Demodulation"},
        {SATZ1_FM_DEMODULATION, SATZ2_FM_DEMODULATION, "Demodulation: FM-Demodulation"},
        {SATZ1_PM_DEMODULATION, SATZ2_PM_DEMODULATION, "Demodulation: PM-Demodulation"},
    };
    for (const auto& f : faelle) {
        // Decoded as UTF-8 because the expected texts hold umlauts and ß, such as "Gaußbandpass".
        // Read any other way, they would never match the table.
        const QString text = QString::fromUtf8(f.text);
        // Streaming the id into the failure message names the command whose prompt went wrong,
        // since the loop itself gives no hint which row failed.
        EXPECT_TRUE(status(f.satz1).startsWith(QStringLiteral("Parametersatz 1 - "))) << f.satz1;
        EXPECT_TRUE(status(f.satz1).contains(text)) << f.satz1;
        EXPECT_TRUE(status(f.satz2).startsWith(QStringLiteral("Parametersatz 2 - "))) << f.satz2;
        EXPECT_TRUE(status(f.satz2).contains(text)) << f.satz2;
    }
}

TEST(Befehlsids, FensterbefehleTreffenIhrFenster) {
    const struct {
        Befehlsid oeffnen, schliessen, optionen;
    } fenster[] = {
        {FENSTER_1_OEFFNEN, FENSTER_1_SCHLIESSEN, OPTIONEN_FENSTER_1},
        {FENSTER_2_OEFFNEN, FENSTER_2_SCHLIESSEN, OPTIONEN_FENSTER_2},
        {FENSTER_3_OEFFNEN, FENSTER_3_SCHLIESSEN, OPTIONEN_FENSTER_3},
        {FENSTER_4_OEFFNEN, FENSTER_4_SCHLIESSEN, OPTIONEN_FENSTER_4},
        {FENSTER_5_OEFFNEN, FENSTER_5_SCHLIESSEN, OPTIONEN_FENSTER_5},
        {FENSTER_6_OEFFNEN, FENSTER_6_SCHLIESSEN, OPTIONEN_FENSTER_6},
    };
    // n runs from 1 to 6 and picks row n-1, so the rows must stay in window order. Row 2, for
    // example, is held against "Fenster 3" and fails if it is moved.
    for (int n = 1; n <= 6; ++n) {
        const auto& f = fenster[n - 1];
        const QString name = QStringLiteral("Fenster %1").arg(n);
        // startsWith, not contains: the verb must open the prompt. An "Öffnet" text for another
        // window, or a "Schließt" text for this one, does not pass.
        EXPECT_TRUE(status(f.oeffnen).startsWith(QStringLiteral("Öffnet ") + name)) << n;
        EXPECT_TRUE(status(f.schliessen).startsWith(QStringLiteral("Schließt ") + name)) << n;
        EXPECT_TRUE(status(f.optionen).startsWith(QStringLiteral("Optionen für ") + name)) << n;
    }
}

// Only the start of each prompt is fixed, so a prompt's tail can change without touching this
// table.
TEST(Befehlsids, EinzelneBefehleTreffenIhreStatuszeile) {
    const struct {
        int id;
        const char* anfang;
    } faelle[] = {
        {LADEN, "Lädt Datei"},
        {SPEICHERN, "Speichert aktuelle"},
        {DRUCKEREINRICHTUNG, "Ändert den Drucker"},
        {DRUCKEN, "Druckt das aktive"},
        {SEITENANSICHT, "Zeigt ganze Seiten"},
        {BILD_EXPORTIEREN, "Speichert das Bild des aktiven Fensters"},
        {DATEN_EXPORTIEREN, "Speichert die Werte des aktiven Fensters"},
        {BILD_KOPIEREN, "Kopiert das Bild des aktiven Fensters"},
        {BEENDEN, "Verläßt die Anwendung"},
        {SATZ1_WIE_SATZ2, "Parametersatz  1 wie Parametersatz 2"},
        {SATZ2_WIE_SATZ1, "Parametersatz  2 wie Parametersatz 1"},
        {SATZ1_AKTIV, "aktiviert Parametersatz 1"},
        {SATZ2_AKTIV, "aktiviert Parametersatz 2"},
        {SYMBOLLEISTE_1, "Blendet die Symbolleiste für Parametersatz 1"},
        {SYMBOLLEISTE_2, "Blendet die Symbolleiste für Parametersatz 2"},
        {STATUSLEISTE, "Blendet die Statusleiste"},
        {THEORIE, "Zeigt die theoretischen Grundlagen"},
        {VORBEREITUNG, "Zeigt die Vorbereitungsfragen"},
        {DURCHFUEHRUNG, "Zeigt die Fragen und Lösungen zur Durchführung"},
        {VIDEO_EINSTELLUNGEN, "Einstellungen zum Anspielen der Videos"},
        {ALLE_OEFFNEN, "Öffnet alle Fenster"},
        {PARAMETER, "Zeigt Dialogfeld Parametereinstellungen"},
        {BESSEL_OEFFNEN, "Öffnet Fenster Besselfunktionen"},
        {ALLE_SCHLIESSEN, "Schließt alle Fenster"},
        {BESSEL_SCHLIESSEN, "Schließt Fenster Besselfunktionen"},
        {UEBERLAPPEND, "Ordnet die Fenster überlappend"},
        {UNTEREINANDER, "Ordnet die Fenster untereinander"},
        {NEBENEINANDER, "Ordnet die Fenster nebeneinander"},
        {VERKLEINERN, "Verkleinert alle"},
        {WIEDERHERSTELLEN, "Stellt alle verkleinerten"},
        {HILFETHEMEN, "Listet die Hilfethemen"},
        {INFO_PROGRAMM, "Zeigt Informationen zur Programmentstehung"},
        {INFO_LEHRSOFTWARE, "Zeigt Informationen über Lehr-Software"},
        {INFO_LABOR, "Zeigt Informationen über das Kommunikationstechnik-Labor"},
        {INFO_LABOR_ENGLISCH, "Shows information about the communications laboratory"},
        {INFO, "Zeigt Programm-Informationen"},
        {APPLIKATIONSNAME, "QOR: Fehleingabe!"},
    };
    for (const auto& f : faelle) {
        // On failure the whole prompt is printed next to the id, which shows which entry the id
        // actually reached.
        EXPECT_TRUE(status(f.id).startsWith(QString::fromUtf8(f.anfang))) << f.id << ": " << status(f.id).toStdString();
    }
    // the status pane's text is only blanks: it gives the pane its width
    EXPECT_GT(status(VERSUCHSANZEIGE).size(), 20);
    // trimmed() is empty only when every character is whitespace. Together with the length check
    // above, this rejects both an empty entry and a real prompt.
    EXPECT_TRUE(status(VERSUCHSANZEIGE).trimmed().isEmpty());
}

// Group labels, experiment keys and videos have no prompt of their own.
TEST(Befehlsids, OhneStatuszeile) {
    // Only the first and last ids of the numbered experiment and video ranges are sampled. These
    // are read through text(), not through the status-line helper above, and must yield nothing.
    for (int id : {SATZ1_GRUPPE_Q, SATZ1_GRUPPE_M, SATZ1_GRUPPE_K, SATZ1_GRUPPE_D, SATZ2_GRUPPE_Q, SATZ2_GRUPPE_M,
                   SATZ2_GRUPPE_K, SATZ2_GRUPPE_D, VERSUCH_1, VERSUCH_11, VIDEO_AM_0, VIDEO_AM_9, VIDEO_WM_0,
                   VIDEO_WM_6}) {
        EXPECT_TRUE(Zeichenketten::programm().text(id).isEmpty()) << id;
    }
}

} // namespace
} // namespace signalwerk
