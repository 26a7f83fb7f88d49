#include "frame/einstellungen.h"

#include <QFile>

#include "datei/einstellungsdatei.h"
#include "datei/utf8.h"
#include "frame/MainFrm.h"
#include "frame/zuletzt.h"
#include "frame/befehle.h"
#include "frame/fensteranordnung.h"
#include "frame/regler.h"
#include "frame/rueckgaengig.h"
#include "platform/dialogdienst.h"
#include "platform/sicheresschreiben.h"
#include "resources/befehlsids.h"
#include "resources/zeichenketten.h"

namespace signalwerk {

namespace {

void dateifehler(CMainFrame& rahmen, const QString& text) {
    meldung(&rahmen, text, Zeichenketten::programm().text(APPLIKATIONSNAME), Symbol::Ausrufezeichen, Knoepfe::Ok);
}

// What went wrong, then the file's name on a line of its own, as the file
// system has it (bytes that are no UTF-8 as \xNN).
QString ladefehler(const Ladebefund& befund, const QByteArray& pfad) {
    const QString name = QString::fromStdString(lesbarerName(pfad.toStdString()));
    switch (befund.ergebnis) {
    case Ladeergebnis::NichtGefunden:
        return QStringLiteral("Datei nicht gefunden:\n") + name;
    case Ladeergebnis::Ordner:
        return QStringLiteral("Das ist ein Ordner, keine Datei:\n") + name;
    case Ladeergebnis::KeineEinstellungsdatei:
        return QStringLiteral("Keine Einstellungsdatei:\n%1\n%2\nDie Einstellungen bleiben unverändert.")
            .arg(name, QString::fromStdString(befund.grund));
    case Ladeergebnis::NichtLesbar:
    case Ladeergebnis::Geladen:
        break;
    }
    return QStringLiteral("Datei kann nicht gelesen werden:\n") + name;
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
        dateifehler(rahmen, QStringLiteral("Fehler beim Speichern der Datei"));
        return;
    }
    rahmen.zuletzt().benutzt(pfad);
}

void einstellungenLaden(CMainFrame& rahmen) {
    const QString pfad = dateiOeffnen(&rahmen, QStringLiteral("Laden"), QString::fromUtf8(EINSTELLUNGSFILTER),
                                      rahmen.startVerzeichnis());
    if (!pfad.isEmpty()) {
        einstellungenLaden(rahmen, QFile::encodeName(pfad));
    }
}

bool einstellungenLaden(CMainFrame& rahmen, const QByteArray& pfad) {
    const QString name = QFile::decodeName(pfad);
    rahmen.letzteDatei() = name;
    // The file sets every window flag; the windows open now close first.
    std::array<std::int32_t, FENSTERANZAHL> offen{};
    Programmzustand zustand{rahmen.saetze(), rahmen.ausgabeoptionen(), rahmen.komplexoptionen(), offen};
    const Ladebefund befund = ladeEinstellungsdatei(pfad.toStdString(), zustand);
    if (!befund.geladen()) {
        dateifehler(rahmen, ladefehler(befund, pfad));
        return false;
    }
    // The list keeps names as Qt shows them: one that does not lead back
    // to the file would only fail when chosen.
    if (QFile::encodeName(name) == pfad) {
        rahmen.zuletzt().benutzt(name);
    }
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

bool einstellungenLadenRueckgaengigbar(CMainFrame& rahmen, const QByteArray& pfad) {
    bool geladen = false;
    rahmen.protokoll().erfasse(QStringLiteral("Laden"), [&] { geladen = einstellungenLaden(rahmen, pfad); });
    return geladen;
}

} // namespace signalwerk
