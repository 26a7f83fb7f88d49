/*
 * Stores the multimedia player path and media folder in a settings file under the user's generic
 * config location, and edits them in a dialog. alsText and alsBytes convert between text and the
 * file's bytes, keeping bytes that are not valid UTF-8 as lone surrogates so a path comes back
 * byte for byte. leseQorIni falls back to the given defaults when no file can be read;
 * schreibeQorIni creates the folder and writes both paths. The dialog edits a copy filled from
 * pfade_ on each showing, and OK accepts only when both paths fit and the file was written.
 */
#include "dialogs/DlgMulti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "datei/multimediadatei.h"
#include "datei/utf8.h"
#include "dialogs/basis/Anzeigebausteine.h"
#include "platform/dialogdienst.h"
#include "platform/hilfe/hilfe.h"
#include "platform/sicheresschreiben.h"
#include "resources/befehlsids.h"
#include "resources/zeichenketten.h"

namespace signalwerk {

namespace {

const QString INI_NAME = QStringLiteral("Signalwerk/Qor.ini");

// ".." looks for any program: there is no file ending that marks one here.
constexpr const char* PROGRAMMFILTER = "Alle Dateien (*.*)|*.*||";

// A path is bytes; the program's own paths are UTF-8. A byte that is not
// part of valid UTF-8 (a folder named in another encoding) becomes the lone
// surrogate U+DC00 + byte, which no valid text holds, and turns back into
// the same byte in alsBytes: the path is kept exactly, whatever the user
// edits around it. The field shows such a byte as a replacement mark.
QString alsText(const std::string& bytes) {
    QString text;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t laenge = utf8Zeichenlaenge(bytes, i);
        if (laenge > 0) {
            // A valid sequence such as C3 A4 is decoded as one character, here ä.
            text += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(laenge));
            i += laenge;
        } else {
            // A byte that starts no valid sequence, for example a lone 0xE4, becomes U+DCE4.
            text += QChar(static_cast<char16_t>(0xdc00 + b[i]));
            ++i;
        }
    }
    return text;
}

std::string alsBytes(const QString& text) {
    std::string bytes;
    qsizetype anfang = 0; // where the run of ordinary text begins
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A low surrogate that follows a high one is half of a real character beyond the BMP and
        // stays text.
        const bool gepaart = i > 0 && QChar::isHighSurrogate(text[i - 1].unicode());
        // Only U+DC80 to U+DCFF count as kept bytes, that is 0x80 to 0xFF after subtracting
        // 0xDC00.
        if (c >= 0xdc80 && c <= 0xdcff && !gepaart) {
            // The run of ordinary text before the mark is encoded first, so the byte lands in its
            // place.
            bytes += text.sliced(anfang, i - anfang).toUtf8().toStdString();
            bytes += static_cast<char>(c - 0xdc00);
            anfang = i + 1;
        }
    }
    // Adds the text after the last mark, or all of it when there is none.
    return bytes + text.sliced(anfang).toUtf8().toStdString();
}

void dateiMeldung(QWidget* eltern, const QString& text) {
    meldung(eltern, text, Zeichenketten::programm().text(APPLIKATIONSNAME), Symbol::Ausrufezeichen, Knoepfe::Ok);
}

} // namespace

QString qorIniLesepfad() { return QStandardPaths::locate(QStandardPaths::GenericConfigLocation, INI_NAME); }

QString qorIniSchreibpfad() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + INI_NAME;
}

Multimediaeinstellungen leseQorIni(const Multimediaeinstellungen& vorgabe) {
    QFile datei(qorIniLesepfad());
    // locate gives an empty name when no config folder holds the file; then, as when opening
    // fails, the defaults come back as they are.
    if (datei.fileName().isEmpty() || !datei.open(QIODevice::ReadOnly)) {
        return vorgabe;
    }
    // Only the two fields count; what follows them is not read.
    const QByteArray daten = datei.read(static_cast<qint64>(2 * PFADFELD));
    const Multimediapfade pfade =
        leseMultimediadaten(std::span(daten.constData(), static_cast<std::size_t>(daten.size())),
                            {alsBytes(vorgabe.playerPfad), alsBytes(vorgabe.medienPfad)});
    return {alsText(pfade.player), alsText(pfade.medien)};
}

bool schreibeQorIni(const Multimediaeinstellungen& pfade) {
    const auto daten = schreibeMultimediadaten({alsBytes(pfade.playerPfad), alsBytes(pfade.medienPfad)});
    // When the paths cannot be encoded, nothing is written.
    if (!daten) {
        return false;
    }
    const QString pfad = qorIniSchreibpfad();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(pfad).path())) {
        return false;
    }
    return ganzSchreiben(pfad, *daten);
}

// Measured in bytes, not characters: ä counts two, a kept raw byte one.
bool passtInQorIni(const QString& pfad) { return alsBytes(pfad).size() <= PFAD_MAX; }

CDlgMulti::CDlgMulti(Multimediaeinstellungen& pfade, QString startVerzeichnis, QWidget* eltern)
    : QDialog(eltern),
      pfade_(pfade),
      startVerzeichnis_(std::move(startVerzeichnis)),
      player_(mitId<QLineEdit>(this, PLAYER)),
      medien_(mitId<QLineEdit>(this, MEDIEN)) {
    setObjectName(QStringLiteral("1166"));
    setWindowTitle(QStringLiteral("Multimedia Einstellungen"));
    // Long paths scroll in their fields; the fields are wide enough for most.
    player_->setMinimumWidth(360);
    medien_->setMinimumWidth(360);

    auto* felder = new QGridLayout;
    felder->addWidget(beschriftung(this, 0, "Pfad und Name des Multimedia-Players"), 0, 0, 1, 2);
    felder->addWidget(player_, 1, 0);
    auto* suchen = mitId<QPushButton>(this, SUCHEN, QStringLiteral(".."));
    // Without auto-default the ".." button does not take over Enter when it has focus; Enter stays
    // with OK.
    suchen->setAutoDefault(false);
    felder->addWidget(suchen, 1, 1);
    felder->addWidget(beschriftung(this, 0, "Pfad der Multimedia-Dateien"), 2, 0, 1, 2);
    felder->addWidget(medien_, 3, 0);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto* ok = mitId<QPushButton>(this, OK_KNOPF, QStringLiteral("OK"));
    ok->setDefault(true);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(mitId<QPushButton>(this, ABBRECHEN, QStringLiteral("Abbrechen")));
    knoepfe->addWidget(mitId<QPushButton>(this, HILFE, QStringLiteral("Hilfe")));

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(felder);
    spalte->addLayout(knoepfe);

    connect(ok, &QPushButton::clicked, this, &CDlgMulti::accept);
    connect(element<QPushButton>(ABBRECHEN), &QPushButton::clicked, this, &CDlgMulti::reject);
    connect(element<QPushButton>(HILFE), &QPushButton::clicked, this, [this] {
        hilfe(this, Hilfeanfrage{QStringLiteral("Qor.HLP"), Hilfeeinstieg::Schluesselwort,
                                 QStringLiteral("Multimedia Einstellungen"), -1});
    });
    connect(suchen, &QPushButton::clicked, this, &CDlgMulti::suchePlayer);
}

// Each showing starts from pfade_, so edits dropped with Abbrechen do not return.
void CDlgMulti::showEvent(QShowEvent* ereignis) {
    kopie_ = pfade_;
    zeigeFelder();
    oeffnungsfokus(*this, player_);
    QDialog::showEvent(ereignis);
}

void CDlgMulti::zeigeFelder() {
    player_->setText(kopie_.playerPfad);
    medien_->setText(kopie_.medienPfad);
}

void CDlgMulti::suchePlayer() {
    const QString gewaehlt = dateiOeffnen(this, QStringLiteral("Suche nach Media Player"),
                                          QString::fromUtf8(PROGRAMMFILTER), startVerzeichnis_);
    if (gewaehlt.isEmpty()) {
        return;
    }
    kopie_.playerPfad = gewaehlt;
    // What was typed into the folder field stays.
    kopie_.medienPfad = medien_->text();
    zeigeFelder();
}

void CDlgMulti::accept() {
    kopie_ = {player_->text(), medien_->text()};
    for (QLineEdit* feld : {player_, medien_}) {
        // The player field is checked first. The first path too long for the file keeps the dialog
        // open, with that field focused and selected.
        if (!passtInQorIni(feld->text())) {
            dateiMeldung(this, QString::fromUtf8("Der Pfad ist zu lang: höchstens %1 Bytes sind möglich.\n"
                                                 "Bitte wählen Sie einen kürzeren Pfad.")
                                   .arg(PFAD_MAX));
            feld->setFocus();
            feld->selectAll();
            return;
        }
    }
    // pfade_ takes the new paths before writing; if the write fails, the dialog stays open with a
    // message.
    pfade_ = kopie_;
    if (!schreibeQorIni(pfade_)) {
        dateiMeldung(this, QStringLiteral("Fehler beim Speichern der Datei"));
        return;
    }
    QDialog::accept();
}

} // namespace signalwerk
