#include "frame/einstellungen.h"

#include <QFile>

#include "datei/einstellungsdatei.h"
#include "frame/MainFrm.h"
#include "frame/zuletzt.h"
#include "frame/befehle.h"
#include "frame/fensteranordnung.h"
#include "frame/regler.h"
#include "platform/dialogdienst.h"
#include "platform/sicheresschreiben.h"
#include "resources/befehlsids.h"
#include "resources/zeichenketten.h"

namespace signalwerk {

namespace {

void dateifehler(CMainFrame& rahmen, const char* text) {
    meldung(&rahmen, QString::fromUtf8(text), Zeichenketten::programm().text(APPLIKATIONSNAME),
            Symbol::Ausrufezeichen, Knoepfe::Ok);
}

} // namespace

void richteDateibefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle) {
    befehle.behandle(LADEN, [&rahmen] { einstellungenLaden(rahmen); });
    befehle.behandle(SPEICHERN, [&rahmen] { einstellungenSpeichern(rahmen); });
}

void einstellungenSpeichern(CMainFrame& rahmen) {
    const QString pfad = dateiSpeichern(&rahmen, QStringLiteral("Speichern"), QString::fromUtf8(EINSTELLUNGSFILTER),
                                        rahmen.startVerzeichnis());
    if (pfad.isEmpty()) {
        return;
    }
    rahmen.letzteDatei() = pfad;
    const std::vector<char> daten = schreibeEinstellungen(
        {rahmen.saetze(), rahmen.ausgabeoptionen(), rahmen.komplexoptionen(), rahmen.fenster().offen});
    if (!ganzSchreiben(pfad, daten)) {
        dateifehler(rahmen, "Fehler beim Speichern der Datei");
        return;
    }
    rahmen.zuletzt().benutzt(pfad);
}

void einstellungenLaden(CMainFrame& rahmen) {
    const QString pfad = dateiOeffnen(&rahmen, QStringLiteral("Laden"), QString::fromUtf8(EINSTELLUNGSFILTER),
                                      rahmen.startVerzeichnis());
    if (!pfad.isEmpty()) {
        einstellungenLaden(rahmen, pfad);
    }
}

bool einstellungenLaden(CMainFrame& rahmen, const QString& pfad) {
    rahmen.letzteDatei() = pfad;
    // The windows are all closed before the file's values count, so a short
    // file leaves the window flags it does not reach at 0.
    std::array<std::int32_t, FENSTERANZAHL> offen{};
    Programmzustand zustand{rahmen.saetze(), rahmen.ausgabeoptionen(), rahmen.komplexoptionen(), offen};
    if (!ladeEinstellungsdatei(QFile::encodeName(pfad).toStdString(), zustand)) {
        dateifehler(rahmen, "Datei nicht gefunden");
        return false;
    }
    rahmen.zuletzt().benutzt(pfad);
    rahmen.schliesseAlleFenster();
    for (Parametersatz& satz : rahmen.saetze()) {
        alleFlagsSetzen(satz);
    }
    rahmen.berechneAlles();
    // A window counts as open for any value but 0; the table then holds 1
    // for it, as for every open window.
    for (int n = 0; n < FENSTERANZAHL; ++n) {
        if (offen[n] != 0) {
            rahmen.oeffneFenster(n);
        }
    }
    rahmen.ordneAn(Kachelung::Untereinander);
    rahmen.regler().folgeAktivemSatz(); // before the modal overview, as after a preset
    rahmen.zeigeParameter();
    return true;
}

} // namespace signalwerk
