/*
 * Carries out the user's export, copy and print commands. Each one asks through the dialog
 * helpers, checks the answer and hands the work to the bildexport functions, and a failed write is
 * reported with one shared message. Save commands return the written path, or an empty string on
 * cancel or failure. Print commands run their Qt dialog through the caller's Modalausfuehrung.
 */
#include "platform/zeichnen/bildausgabe.h"

#include <algorithm>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/dialogdienst.h"

namespace signalwerk {

namespace {

constexpr int GROESSTER_MASSSTAB = 4;

void meldeSpeicherfehler(const Ausgabeziel& ziel) {
    meldung(ziel.eltern, QString::fromUtf8(SPEICHERFEHLER), ziel.fehlertitel, Symbol::Stop, Knoepfe::Ok);
}

// 1 to 4 times the window's size; 0 when cancelled.
int waehleMassstab(const Ausgabeziel& ziel, const Bild& bild) {
    // One entry per scale with its resulting size; a 300 x 200 picture gives "3-fach (900 × 600
    // Pixel)" as the third.
    QStringList eintraege;
    for (int m = 1; m <= GROESSTER_MASSSTAB; ++m) {
        eintraege.append(QString::fromUtf8("%1-fach (%2 × %3 Pixel)")
                             .arg(m)
                             .arg(bild.groesse.width() * m)
                             .arg(bild.groesse.height() * m));
    }
    const int index = auswahl(ziel.eltern, QStringLiteral("Bild exportieren"), QString::fromUtf8("Größe des PNG-Bildes:"),
                              eintraege, VORGABE_MASSSTAB - 1);
    // The entry VORGABE_MASSSTAB - 1 starts selected; a negative or out-of-range index counts as
    // cancelled.
    return index >= 0 && index < GROESSTER_MASSSTAB ? index + 1 : 0;
}

} // namespace

QString bildExportieren(const Ausgabeziel& ziel, const Bild& bild) {
    QString pfad = dateiSpeichern(
        ziel.eltern, QStringLiteral("Bild exportieren"),
        QStringLiteral("PNG-Bild (*.png)|*.png|SVG-Grafik (*.svg)|*.svg|PDF-Dokument (*.pdf)|*.pdf||"), ziel.ordner);
    if (pfad.isEmpty())
        return {};
    // A name without an extension becomes PNG; one with an extension other than png, svg or pdf is
    // refused below rather than renamed.
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += QStringLiteral(".png");
    if (bildformatAus(pfad) == Bildformat::Unbekannt) {
        meldung(ziel.eltern,
                QString::fromUtf8("Unbekanntes Bildformat.\nBitte eine Datei mit der Endung .png, .svg oder .pdf wählen."),
                ziel.fehlertitel, Symbol::Ausrufezeichen, Knoepfe::Ok);
        return {};
    }
    // Only PNG uses the scale, so only PNG asks for one.
    double massstab = 1.0;
    if (bildformatAus(pfad) == Bildformat::Png) {
        const int m = waehleMassstab(ziel, bild);
        if (m == 0)
            return {};
        massstab = m;
    }
    if (!speichereBild(bild, pfad, massstab)) {
        meldeSpeicherfehler(ziel);
        return {};
    }
    return pfad;
}

QString datenExportieren(const Ausgabeziel& ziel, const QString& titel, const std::vector<Datenform>& formen) {
    if (formen.empty())
        return {};
    // Each filter ends with '|' and one more '|' closes the list, the form the save dialog takes.
    QString filter;
    for (const Datenform& form : formen)
        filter += form.filter + u'|';
    const Speicherwahl wahl = dateiSpeichernMitFilter(ziel.eltern, titel, filter + u'|', ziel.ordner);
    QString pfad = wahl.pfad;
    if (pfad.isEmpty())
        return {};
    // Gets .csv whichever form is chosen.
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += QStringLiteral(".csv");
    // A filter index outside the list falls back to the first form; only the chosen form's bytes
    // are produced.
    const std::size_t gewaehlt = wahl.filter >= 0 && std::size_t(wahl.filter) < formen.size() ? wahl.filter : 0;
    const QByteArray daten = formen[gewaehlt].inhalt();
    const bool geschrieben =
        speichereAtomar(pfad, [&](QIODevice& d) { return d.write(daten) == daten.size(); });
    if (!geschrieben) {
        meldeSpeicherfehler(ziel);
        return {};
    }
    return pfad;
}

void bildKopieren(const Bild& bild, double pixelverhaeltnis) {
    QGuiApplication::clipboard()->setMimeData(
        zwischenablagedaten(bild, std::max<double>(VORGABE_MASSSTAB, pixelverhaeltnis)));
}

QString druckname(const QString& titel) {
    QString name = titel;
    name.replace(QStringLiteral(" : "), QStringLiteral(" - "));
    // "Fenster 5: a/b" becomes "Fenster 5- a-b".
    for (const QChar zeichen : {u':', u'/', u'\\'})
        name.replace(zeichen, u'-');
    return name;
}

void bildDrucken(const Ausgabeziel& ziel, QPrinter& drucker, const Bild& bild, const Modalausfuehrung& ausfuehren) {
    drucker.setDocName(druckname(bild.titel));
    QPrintDialog dialog(&drucker, ziel.eltern);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    ausfuehren(dialog);
    // ausfuehren returns nothing, so the dialog's own result decides whether to print.
    if (dialog.result() != QDialog::Accepted)
        return;
    if (!druckeBild(drucker, bild)) {
        meldung(ziel.eltern, QStringLiteral("Das Bild konnte nicht gedruckt werden."), ziel.fehlertitel, Symbol::Stop,
                Knoepfe::Ok);
    }
}

void seitenansicht(const Ausgabeziel& ziel, QPrinter& drucker, const Bild& bild, const Modalausfuehrung& ausfuehren) {
    drucker.setDocName(druckname(bild.titel));
    QPrintPreviewDialog vorschau(&drucker, ziel.eltern);
    vorschau.setWindowTitle(QStringLiteral("Seitenansicht"));
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau,
                     [&bild](QPrinter* p) { druckeBild(*p, bild); });
    ausfuehren(vorschau);
}

} // namespace signalwerk
