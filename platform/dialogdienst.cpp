#include "platform/dialogdienst.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>

namespace signalwerk {

namespace {

Dialogantworter* eingesetzterAntworter = nullptr;

// Most of the screen: no box is wider.
int hoechsteBreite(const QWidget& w) {
    const QScreen* schirm = w.screen();
    return schirm ? schirm->availableGeometry().width() * 9 / 10 - 100 : QWIDGETSIZE_MAX;
}

QMessageBox::Icon qtSymbol(Symbol s) {
    switch (s) {
    case Symbol::Information: return QMessageBox::Information;
    case Symbol::Ausrufezeichen: return QMessageBox::Warning;
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Stop: return QMessageBox::Critical;
    case Symbol::Keines: break;
    }
    return QMessageBox::NoIcon;
}

struct Knopfpaar {
    QMessageBox::StandardButton erster;
    QMessageBox::StandardButton zweiter; // NoButton for a box with one button
};

Knopfpaar qtKnoepfe(Knoepfe k) {
    switch (k) {
    case Knoepfe::WiederholenAbbrechen: return {QMessageBox::Retry, QMessageBox::Cancel};
    case Knoepfe::OkAbbrechen: return {QMessageBox::Ok, QMessageBox::Cancel};
    case Knoepfe::JaNein: return {QMessageBox::Yes, QMessageBox::No};
    case Knoepfe::Ok: break;
    }
    return {QMessageBox::Ok, QMessageBox::NoButton};
}

Antwort antwortAus(int knopf, Knoepfe knoepfe) {
    switch (knopf) {
    case QMessageBox::Ok: return Antwort::Ok;
    case QMessageBox::Cancel: return Antwort::Abbrechen;
    case QMessageBox::Retry: return Antwort::Wiederholen;
    case QMessageBox::Yes: return Antwort::Ja;
    case QMessageBox::No: return Antwort::Nein;
    default: return abbruchantwort(knoepfe);
    }
}

// The program breaks its texts itself; Qt's box would wrap long lines a
// second time. Its text label is made as wide as the longest line, up to
// most of the screen.
void behalteZeilen(QMessageBox& box, const QString& text) {
    const QFontMetrics masse(box.font());
    int breite = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        breite = std::max(breite, masse.horizontalAdvance(zeile));
    }
    box.setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: %1px; }").arg(std::min(breite + 8, hoechsteBreite(box))));
}

// Qt fixes a box's width, at show and again whenever its layout asks, to
// at most the screen's width less 480 pixels: on a 1280-pixel screen
// narrower than the label above, and the ends of the long lines were cut
// off. The box is widened again after each such fixing to what its layout
// needs.
class Meldungsfenster : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* ereignis) override {
        const bool ergebnis = QMessageBox::event(ereignis);
        // Events come before the box has its layout, and after it is gone.
        if (layout() == nullptr || !isVisible()) {
            return ergebnis;
        }
        const int noetig = std::min(layout()->totalMinimumSize().width(), hoechsteBreite(*this));
        if (noetig > width()) {
            setFixedSize(noetig, height());
        }
        return ergebnis;
    }
};

Antwort zeigeMeldung(QWidget* eltern, const Meldungsanfrage& a) {
    const Knopfpaar paar = qtKnoepfe(a.knoepfe);
    Meldungsfenster box(qtSymbol(a.symbol), a.titel, a.text, paar.erster | paar.zweiter, eltern);
    box.setTextFormat(Qt::PlainText);
    behalteZeilen(box, a.text);
    // The first button is the default, as in the old boxes.
    box.setDefaultButton(paar.erster);
    return antwortAus(box.exec(), a.knoepfe);
}

Speicherwahl zeigeDateidialog(QWidget* eltern, const Dateianfrage& a) {
    QFileDialog dialog(eltern, a.titel, a.ordner);
    // The desktop's own dialog would be neither German nor answerable.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(qtDateifilter(a.filter));
    dialog.setFileMode(QFileDialog::AnyFile);
    if (a.art == Dateidialogart::Speichern) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const int filter = static_cast<int>(qtDateifilter(a.filter).indexOf(dialog.selectedNameFilter()));
    return {dialog.selectedFiles().constFirst(), std::max(filter, 0)};
}

Speicherwahl dateiwahl(QWidget* eltern, const Dateianfrage& anfrage) {
    if (!eingesetzterAntworter)
        return zeigeDateidialog(eltern, anfrage);
    Speicherwahl wahl{eingesetzterAntworter->beantworte(anfrage), 0};
    if (!wahl.pfad.isEmpty())
        wahl.filter = eingesetzterAntworter->filterwahl(anfrage);
    return wahl;
}

QString dateidialog(QWidget* eltern, Dateidialogart art, const QString& titel, const QString& filter,
                    const QString& ordner) {
    return dateiwahl(eltern, {art, titel, filter, ordner}).pfad;
}

// One old pattern list ("*.bmp;*.png") as Qt's blank-separated list; "*.*"
// means every file there, while Qt would want a dot in the name.
QString qtMuster(const QString& muster) {
    QStringList liste;
    for (QString m : muster.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        m = m.trimmed();
        if (m == QLatin1String("*.*"))
            m = QStringLiteral("*");
        if (!m.isEmpty() && !liste.contains(m))
            liste.append(m);
    }
    return liste.join(QLatin1Char(' '));
}

// "Qor-Dateien (*.qor)" -> "Qor-Dateien": Qt reads the patterns from the
// brackets at the end, so they are rebuilt from the pattern half.
QString ohneMusterklammer(const QString& bezeichnung) {
    static const QRegularExpression klammer(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QString ohne = bezeichnung;
    ohne.remove(klammer);
    return ohne.trimmed();
}

} // namespace

Antwort abbruchantwort(Knoepfe knoepfe) {
    switch (knoepfe) {
    case Knoepfe::Ok: return Antwort::Ok;
    case Knoepfe::JaNein: return Antwort::Nein;
    case Knoepfe::WiederholenAbbrechen:
    case Knoepfe::OkAbbrechen: break;
    }
    return Antwort::Abbrechen;
}

Antwort meldung(QWidget* eltern, const QString& text, const QString& titel, Symbol symbol, Knoepfe knoepfe) {
    const Meldungsanfrage anfrage{text, titel, symbol, knoepfe};
    if (eingesetzterAntworter)
        return eingesetzterAntworter->beantworte(anfrage);
    return zeigeMeldung(eltern, anfrage);
}

QString dateiOeffnen(QWidget* eltern, const QString& titel, const QString& filter, const QString& ordner) {
    return dateidialog(eltern, Dateidialogart::Oeffnen, titel, filter, ordner);
}

// `pfad` with ".<suffix>" of the filter's first pattern ("*.qor") added when
// its file name has no '.' and it is no folder, as Qt's file dialog adds a
// default suffix; otherwise, or for a pattern without a plain suffix
// ("*"), unchanged.
static QString mitVorgabeendung(const QString& pfad, const QString& filter) {
    const QStringList teile = filter.split(QLatin1Char('|'));
    const QString muster = teile.size() > 1 ? teile[1].split(QLatin1Char(';')).constFirst().trimmed() : QString();
    const QString endung = muster.startsWith(QLatin1String("*.")) ? muster.mid(2) : QString();
    const QFileInfo datei(pfad);
    const bool ohneEndung = !pfad.isEmpty() && !datei.isDir() && !datei.fileName().contains(QLatin1Char('.'));
    if (!ohneEndung || endung.isEmpty() || endung.contains(QLatin1Char('*')) || endung.contains(QLatin1Char('?'))) {
        return pfad;
    }
    return pfad + QLatin1Char('.') + endung;
}

QString dateiSpeichern(QWidget* eltern, const QString& titel, const QString& filter, const QString& ordner) {
    return mitVorgabeendung(dateidialog(eltern, Dateidialogart::Speichern, titel, filter, ordner), filter);
}

Speicherwahl dateiSpeichernMitFilter(QWidget* eltern, const QString& titel, const QString& filter,
                                     const QString& ordner) {
    return dateiwahl(eltern, {Dateidialogart::Speichern, titel, filter, ordner});
}

int auswahl(QWidget* eltern, const QString& titel, const QString& text, const QStringList& eintraege, int vorgabe) {
    const Auswahlanfrage anfrage{titel, text, eintraege, vorgabe};
    if (eingesetzterAntworter)
        return eingesetzterAntworter->beantworte(anfrage);
    bool gewaehlt = false;
    const QString eintrag = QInputDialog::getItem(eltern, titel, text, eintraege, vorgabe, false, &gewaehlt);
    return gewaehlt ? static_cast<int>(eintraege.indexOf(eintrag)) : -1;
}

QStringList qtDateifilter(const QString& filter) {
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList ergebnis;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        // An empty field ends the list, as the "||" at its end does.
        if (teile[i].isEmpty() || teile[i + 1].isEmpty())
            break;
        const QString bezeichnung = ohneMusterklammer(teile[i]);
        const QString muster = qtMuster(teile[i + 1]);
        if (muster.isEmpty())
            continue;
        ergebnis.append(bezeichnung.isEmpty() ? muster : bezeichnung + QStringLiteral(" (") + muster + u')');
    }
    return ergebnis;
}

Dialogantworter* setzeDialogantworter(Dialogantworter* antworter) {
    return std::exchange(eingesetzterAntworter, antworter);
}

Dialogantworter* dialogantworter() { return eingesetzterAntworter; }

// --- Antwortvorrat ------------------------------------------------------------------

Antwortvorrat::Antwortvorrat() : vorher_(setzeDialogantworter(this)) {}

Antwortvorrat::~Antwortvorrat() { setzeDialogantworter(vorher_); }

Antwort Antwortvorrat::beantworte(const Meldungsanfrage& anfrage) {
    meldungen.push_back(anfrage);
    if (meldungsantworten.empty())
        return abbruchantwort(anfrage.knoepfe);
    const Antwort a = meldungsantworten.front();
    meldungsantworten.pop_front();
    return a;
}

int Antwortvorrat::beantworte(const Auswahlanfrage& anfrage) {
    auswahlanfragen.push_back(anfrage);
    if (auswahlantworten.empty())
        return -1;
    const int index = auswahlantworten.front();
    auswahlantworten.pop_front();
    return index;
}

int Antwortvorrat::filterwahl(const Dateianfrage&) {
    if (filterantworten.empty())
        return 0;
    const int index = filterantworten.front();
    filterantworten.pop_front();
    return index;
}

QString Antwortvorrat::beantworte(const Dateianfrage& anfrage) {
    dateianfragen.push_back(anfrage);
    if (dateiantworten.empty())
        return {};
    QString pfad = dateiantworten.front();
    dateiantworten.pop_front();
    return pfad;
}

} // namespace signalwerk
