#include "dialogs/ParameterDlg.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QString>

#include "dialogs/layout/parameteruebersicht.h"
#include "platform/bildschirmtext.h"
#include "platform/zeichnen/bildausgabe.h"
#include "platform/zeichnen/zeichenflaechenwidget.h"
#include "resources/zeichenketten.h"

namespace signalwerk {

namespace {

constexpr int KNOPF_BREITE = 250;
constexpr int KNOPF_HOEHE = 24;
constexpr int KNOPF_Y = 546; // below the cell of the last line at y 510

QColor qfarbe(Farbe farbe) { return {farbe.rot, farbe.gruen, farbe.blau}; }

} // namespace

// The client area under the button: its picture is the overview.
class CParameterDlg::Flaeche : public ZeichenflaechenWidget {
public:
    explicit Flaeche(CParameterDlg& dialog) : ZeichenflaechenWidget(&dialog), dialog_(dialog) {}

protected:
    void zeichne(Zeichenflaeche& flaeche) override {
        dialog_.zeichneUebersicht(flaeche, qfarbe(UEBERSICHT_HINTERGRUND));
    }

private:
    CParameterDlg& dialog_;
};

CParameterDlg::CParameterDlg(const Parametersaetze& saetze, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), saetze_(saetze) {
    setWindowTitle(QStringLiteral("Parameter"));
    setModal(true);
    setFixedSize(BREITE, HOEHE);

    flaeche_ = new Flaeche(*this);
    flaeche_->setGeometry(0, 0, BREITE, HOEHE);
    // The texts are drawn on opaque cells of the dialog face's light grey;
    // the whole client area has that grey, so they sit on the face instead
    // of standing out as boxes on Qt's lighter default face.
    QPalette grau = palette();
    grau.setColor(QPalette::Window, qfarbe(UEBERSICHT_HINTERGRUND));
    setPalette(grau);
    flaeche_->setzeHintergrundfarbe(qfarbe(UEBERSICHT_HINTERGRUND));

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QString::number(OK_ID));
    ok_->setGeometry((BREITE - KNOPF_BREITE) / 2, KNOPF_Y, KNOPF_BREITE, KNOPF_HOEHE);
    // Not the default button: Enter is handled by the dialog itself.
    ok_->setAutoDefault(false);
    ok_->setDefault(false);
    ok_->raise();
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

CParameterDlg::~CParameterDlg() = default;

void CParameterDlg::anEcke(QWidget* ecke) {
    if (ecke != nullptr) {
        move(ecke->mapToGlobal(QPoint(0, 0)));
    }
}

void CParameterDlg::zeichneUebersicht(Zeichenflaeche& flaeche, QColor hintergrund) const {
    Auswahlsicherung sicherung(flaeche);
    flaeche.setzeAbbildungsmodus(Abbildungsmodus::Text);
    // The columns are 165 and 40 pixels apart: room for the labels and values
    // in a face of Arial's widths, the one the plot windows use too, not in
    // wider faces such as DejaVu Sans.
    flaeche.waehleSchrift(Schrift{18, 400, false, STANDARDSCHRIFTART});
    flaeche.setzeHintergrundmodus(Hintergrundmodus::Deckend);
    flaeche.setzeHintergrundfarbe(hintergrund);
    flaeche.setzeTextausrichtung(HAusrichtung::Links, VAusrichtung::Oben);
    // A unit keeps a blank's width from its value ("120.0 kHz", not "120.0kHz").
    const int abstand = flaeche.textausdehnung(QStringLiteral(" ")).width();
    int rechterRand = 0; // of the text drawn last
    for (const Uebersichtstext& t : uebersichtstexte(saetze_)) {
        const QString text = bildschirmtext(t.text);
        const int x = t.einheit ? std::max(t.x, rechterRand + abstand) : t.x;
        flaeche.setzeTextfarbe(qfarbe(satzfarbe(t.satz)));
        flaeche.text(x, t.y, text);
        rechterRand = x + flaeche.textausdehnung(text).width();
    }
}

std::vector<Zeichenaufruf> CParameterDlg::aufzeichnungEinesBildes() {
    Zeichenflaeche& flaeche = flaeche_->flaeche();
    flaeche.leereAufzeichnung();
    flaeche.setzeAufzeichnung(true);
    flaeche_->neuZeichnen();
    flaeche_->bildAktualisieren();
    flaeche.setzeAufzeichnung(false);
    std::vector<Zeichenaufruf> aufzeichnung = flaeche.aufzeichnung();
    flaeche.leereAufzeichnung();
    return aufzeichnung;
}

const Zeichenflaeche& CParameterDlg::bildflaeche() const { return flaeche_->flaeche(); }

// A lab report's page is white: the grey face is the dialog's, not the
// overview's.
Bild CParameterDlg::bild() {
    Bild b{windowTitle(), flaeche_->size(), Qt::white, {}};
    b.teile.push_back({flaeche_->geometry(), Qt::white, [this](Zeichenflaeche& f) { zeichneUebersicht(f, Qt::white); }});
    return b;
}

void CParameterDlg::contextMenuEvent(QContextMenuEvent* ereignis) {
    QMenu menue(this);
    const Ausgabeziel ziel{this, QDir::currentPath(), Zeichenketten::programm().text(APPLIKATIONSNAME)};
    menue.addAction(QStringLiteral("Bild exportieren..."), this, [this, ziel] { bildExportieren(ziel, bild()); });
    menue.addAction(QStringLiteral("Bild kopieren"), this, [this] { bildKopieren(bild(), devicePixelRatioF()); });
    menue.addAction(QStringLiteral("Drucken..."), this, [this, ziel] {
        QPrinter drucker;
        bildDrucken(ziel, drucker, bild(), [](QDialog& d) { d.exec(); });
    });
    menue.exec(ereignis->globalPos());
}

void CParameterDlg::erneuern() { flaeche_->neuZeichnen(); }

void CParameterDlg::showEvent(QShowEvent* ereignis) {
    // Each opening shows the sets as they are now.
    flaeche_->neuZeichnen();
    QDialog::showEvent(ereignis);
}

void CParameterDlg::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->matches(QKeySequence::Copy)) {
        bildKopieren(bild(), devicePixelRatioF());
        return;
    }
    const bool eingabe = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers ohneZiffernblock = ereignis->modifiers() & ~Qt::KeypadModifier;
    if (eingabe && ohneZiffernblock == Qt::NoModifier) {
        accept();
        return;
    }
    // Escape closes through QDialog's own handling (reject).
    QDialog::keyPressEvent(ereignis);
}

} // namespace signalwerk
