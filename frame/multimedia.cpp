/*
 * Builds the table of clips with their file names and status-bar texts, and plays a clip by
 * starting an outside program with the clip's full path. Multimedia reads its paths once when it
 * is built, owns the settings dialog, and routes every start through the replaceable `starter`.
 * richteVideobefehleEin binds each clip's command and the settings command to the frame's
 * Multimedia object. The clip table is built on the first call to clips() and lives until the
 * program ends, so the handlers can keep references into it.
 */
#include "frame/multimedia.h"

#include <QProcess>
#include <QStatusBar>

#include <initializer_list>

#include "frame/MainFrm.h"
#include "frame/befehle.h"
#include "platform/betreibertexte.h"
#include "platform/dialogdienst.h"

namespace signalwerk {

// The function-local statics are built once, in the order control reaches them. That puts the
// three credits lines ahead of the table that points into their bytes.
const std::array<Clip, 17>& clips() {
    // The credits lines of the opening and closing clips, built once from
    // the names in the site texts.
    auto abspann = [](const char* text, std::initializer_list<Betreiberfeld> namen) {
        // Each arg() fills the lowest-numbered marker still open. For AM9 the first name fills %1
        // and the second fills %2.
        QString zeile = QString::fromUtf8(text);
        for (Betreiberfeld name : namen) {
            zeile = zeile.arg(betreibertext(name));
        }
        return zeile.toUtf8();
    };
    // Static, so the QByteArray keeps the bytes behind constData() alive as long as the table
    // holds the pointer.
    static const QByteArray AM0 = abspann("Ergebnis einer Hausarbeit für das Lehramt an beruflichen Schulen von %1, 1998",
                                          {Betreiberfeld::VideoautorAm});
    static const QByteArray AM9 = abspann("Hausarbeit für das Lehramt an beruflichen Schulen von %1; Cartoons: %2",
                                          {Betreiberfeld::VideoautorAm, Betreiberfeld::Cartoonzeichner});
    static const QByteArray WM0 = abspann("Ergebnis einer Hausarbeit für das Lehramt an beruflichen Schulen von %1, 1999",
                                          {Betreiberfeld::VideoautorWm});
    static const std::array<Clip, 17> liste{{
        {VIDEO_AM_0, "AM0.asf", AM0.constData()},
        {VIDEO_AM_1, "AM1.asf",
         "Man erkennt am Oszilloskop: Nachrichtensignal q(t) ist in der Hüllkurve von s(t) erkennbar"},
        {VIDEO_AM_2, "AM2.asf",
         "Falls q(t) cosinusförmig: 3 Spektrallinien erkennbar (Träger, oberes und unteres Seitenband)"},
        {VIDEO_AM_3, "AM3.asf",
         "Schaltungstechnische Realisierung des HKD; Darstellung am Oszilloskop und Spektrumanalyzer"},
        {VIDEO_AM_4, "AM4.asf",
         "Oszilloskopbilder und Musikbeispiel: Starke nichtlineare Verzerrungen, falls m > 1"},
        {VIDEO_AM_5, "AM5.asf", "Signal- und Frequenzdarstellung mittels Oszilloskop und Spektrumanalyzer"},
        {VIDEO_AM_6, "AM6.asf",
         "Phasenfehler: frequenzunabhängige Dämpfung; Frequenzfehler: extreme nichtlineare Verzerrungen"},
        {VIDEO_AM_7, "AM7.asf",
         "Man erkennt am Oszilloskop: Nachrichtensignal q(t) ist in der Hüllkurve von s(t) nicht mehr erkennbar"},
        {VIDEO_AM_8, "AM8.asf",
         "Phasenfehler bewirkt Phasenverzerrungen, ein Frequenzfehler extreme nichtlineare Verzerrungen"},
        {VIDEO_AM_9, "AM9.asf", AM9.constData()},
        {VIDEO_WM_0, "WM0.asf", WM0.constData()},
        {VIDEO_WM_1, "WM1.asf",
         "Man erkennt am Oszilloskop: Die Hüllkurve von s(t) ist hier konstant;Information über q(t) steckt in "
         "der Phase"},
        {VIDEO_WM_2, "WM2.asf", "Schaltungstechnische Realisierung eines FM-Modulators; FM-Modulatorkennlinie"},
        {VIDEO_WM_3, "WM3.asf",
         "Spektrum eines WM-Signals unendlich breit; eine Bandbegrenzung führt stets zu nichtlinearen "
         "Verzerrungen"},
        {VIDEO_WM_4, "WM4.asf", "Die Breite eines WM-Spektrums hängt über Besselfunktionen vom Modulationsindex ab"},
        {VIDEO_WM_5, "WM5.asf",
         "Musikbeispiel: Bei gleicher Rauschleistungsdichte wird die FM weniger beeinträchtigt als die AM; "
         "Preemphase"},
        {VIDEO_WM_6, "WM6.asf", "Beschreibungsweise der PLL und entsprechende Signalverläufe"},
    }};
    // A reference into static storage: handlers that capture `&clip` stay valid after this
    // returns.
    return liste;
}

Multimediaeinstellungen multimediaVorgaben() {
    return {QStringLiteral("xdg-open"), QString::fromUtf8(SIGNALWERK_VIDEOORDNER)};
}

bool losgeloestStarten(const QString& programm, const QStringList& argumente) {
    // The player runs on as a process of its own. The call returns false when the program cannot
    // be started, for example when the path names no executable.
    return QProcess::startDetached(programm, argumente);
}

QString clipdatei(const QString& medienPfad, const Clip& clip) {
    const QString name = QString::fromUtf8(clip.datei);
    // The slash is added only when it is missing. "/v" and "/v/" both give "/v/AM1.asf".
    return medienPfad.endsWith(u'/') ? medienPfad + name : medienPfad + u'/' + name;
}

// `pfade` is declared before `dialog_`, so it is already read when the dialog is given it. The
// dialog has the frame as its Qt parent.
Multimedia::Multimedia(CMainFrame& rahmen)
    : pfade(leseQorIni(multimediaVorgaben())),
      rahmen_(rahmen),
      dialog_(new CDlgMulti(pfade, rahmen.startVerzeichnis(), &rahmen)) {}

void Multimedia::spiele(const Clip& clip) {
    // A one-element argument list, so a path with blanks reaches the player as a single argument.
    if (!starter(pfade.playerPfad, {clipdatei(pfade.medienPfad, clip)})) {
        meldung(&rahmen_, QStringLiteral("Programmdatei für Media\nPlayer nicht gefunden"), QStringLiteral("QOR"),
                Symbol::Ausrufezeichen, Knoepfe::Ok);
        return;
    }
    // The clip's text appears only after a successful start. A failed start leaves the status bar
    // as it was.
    rahmen_.statusBar()->showMessage(QString::fromUtf8(clip.statustext));
}

void Multimedia::einstellungen() { rahmen_.modalAusfuehren(*dialog_); }

void richteVideobefehleEin(CMainFrame& rahmen, Befehlstabelle& befehle) {
    for (const Clip& clip : clips()) {
        // `clip` refers to an entry of the static table, so capturing it by reference outlives
        // this loop.
        befehle.behandle(clip.id, [&rahmen, &clip] { rahmen.multimedia().spiele(clip); });
    }
    befehle.behandle(VIDEO_EINSTELLUNGEN, [&rahmen] { rahmen.multimedia().einstellungen(); });
}

} // namespace signalwerk
