#include "dialogs/basis/Optionsdialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "platform/dialogdienst.h"
#include "platform/hilfe.h"
#include "platform/zahleneingabe.h"

namespace signalwerk {

COptionsdialog::COptionsdialog(QWidget* eltern, Hilfe hilfe) : QDialog(eltern), hilfe_(std::move(hilfe)) {
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, hilfe_.kontexthilfeKnopf);
}

void COptionsdialog::initialisieren() { laden(); }

void COptionsdialog::showEvent(QShowEvent* ereignis) {
    initialisieren();
    QDialog::showEvent(ereignis);
}

void COptionsdialog::accept() {
    if (!lesen()) {
        return;
    }
    const QString fehler = pruefen();
    if (!fehler.isEmpty()) {
        const Antwort a = meldung(this, fehler, pruefTitel(), Symbol::Stop, Knoepfe::WiederholenAbbrechen);
        if (a != Antwort::Wiederholen) {
            reject();
        }
        return;
    }
    schreiben();
    QDialog::accept();
}

QString COptionsdialog::pruefTitel() const { return QString::fromUtf8(FEHLEINGABE_TITEL); }

// --- Number fields ----------------------------------------------------------------

void COptionsdialog::keineZahl(QLineEdit* feld, const char* text) {
    meldung(this, QString::fromUtf8(text), QString::fromUtf8(FEHLEINGABE_TITEL), Symbol::Ausrufezeichen, Knoepfe::Ok);
    feld->setFocus();
    feld->selectAll();
}

bool COptionsdialog::lies(int id, float& feld) {
    QLineEdit* e = element<QLineEdit>(id);
    const std::optional<float> wert = leseGleitzahl(e->text());
    if (!wert) {
        keineZahl(e, ZAHL_ERWARTET);
        return false;
    }
    feld = *wert;
    return true;
}

bool COptionsdialog::lies(int id, std::int32_t& feld) {
    QLineEdit* e = element<QLineEdit>(id);
    const std::optional<std::int32_t> wert = leseGanzzahl(e->text());
    if (!wert) {
        keineZahl(e, GANZZAHL_ERWARTET);
        return false;
    }
    feld = *wert;
    return true;
}

void COptionsdialog::zeige(int id, float wert) { element<QLineEdit>(id)->setText(gleitzahlText(wert)); }
void COptionsdialog::zeige(int id, std::int32_t wert) { element<QLineEdit>(id)->setText(ganzzahlText(wert)); }

// --- Buttons and help -------------------------------------------------------------

void COptionsdialog::verbindeKnoepfe(int ok, int abbruch, int hilfeknopf) {
    connect(element<QPushButton>(ok), &QPushButton::clicked, this, &QDialog::accept);
    connect(element<QPushButton>(abbruch), &QPushButton::clicked, this, &QDialog::reject);
    connect(element<QPushButton>(hilfeknopf), &QPushButton::clicked, this, &COptionsdialog::schluesselworthilfe);
    element<QPushButton>(ok)->setDefault(true);
}

void COptionsdialog::hilfekontext(std::initializer_list<int> ids, int kontext) {
    for (int id : ids) {
        kontexte_[id] = kontext;
        if (QWidget* w = element<QWidget>(id)) {
            w->installEventFilter(this);
        }
    }
}

int COptionsdialog::kontextVon(const QObject* objekt) const {
    for (; objekt != nullptr && objekt != this; objekt = objekt->parent()) {
        bool zahl = false;
        const int id = objekt->objectName().toInt(&zahl);
        if (zahl) {
            const auto it = kontexte_.find(id);
            return it != kontexte_.end() ? it->second : -1;
        }
    }
    return -1;
}

void COptionsdialog::kontexthilfe(int id) {
    const auto it = kontexte_.find(id);
    zeigeKontext(it != kontexte_.end() ? it->second : -1);
}

void COptionsdialog::zeigeKontext(int kontext) {
    if (kontext >= 0) {
        hilfe(this, Hilfeanfrage{QString::fromUtf8(PROGRAMMHILFE), Hilfeeinstieg::Kontext, QString(), kontext});
    }
}

void COptionsdialog::schluesselworthilfe() {
    hilfe(this, Hilfeanfrage{QStringLiteral("Qor.HLP"), Hilfeeinstieg::Schluesselwort, hilfe_.schluesselwort, -1});
}

void COptionsdialog::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_F1) {
        zeigeKontext(kontextVon(focusWidget()));
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

// Context help of a control: asked for in the caption's help mode, or
// chosen from its context menu.
bool COptionsdialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    const int kontext = kontextVon(objekt);
    if (kontext < 0) {
        return QDialog::eventFilter(objekt, ereignis);
    }
    switch (ereignis->type()) {
    case QEvent::QueryWhatsThis:
        return true;
    case QEvent::WhatsThis:
        zeigeKontext(kontext);
        return true;
    case QEvent::ContextMenu: {
        QMenu menue(this);
        const QAction* direkthilfe = menue.addAction(QStringLiteral("Direkthilfe"));
        if (menue.exec(static_cast<QContextMenuEvent*>(ereignis)->globalPos()) == direkthilfe) {
            zeigeKontext(kontext);
        }
        return true;
    }
    default:
        return QDialog::eventFilter(objekt, ereignis);
    }
}

} // namespace signalwerk
