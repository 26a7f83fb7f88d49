/*
 * Runs the cycle every option dialog shares. showEvent reloads the working fields and sets the
 * focus on each opening. accept runs lesen, pruefen and schreiben in that order and stops at the
 * first failure. A map from control id to help context serves F1, the context menu and the
 * caption's help mode. Number fields go through the platform parsers, and a field that fails gets
 * a message and the focus. Every lookup finds a control by its id as object name through element.
 */
#include "dialogs/basis/Optionsdialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "dialogs/basis/Anzeigebausteine.h"
#include "platform/dialogdienst.h"
#include "platform/hilfe/hilfe.h"
#include "platform/zahleneingabe.h"

namespace signalwerk {

Optionsdialog::Optionsdialog(QWidget* eltern, Hilfe hilfe) : QDialog(eltern), hilfe_(std::move(hilfe)) {
    setModal(true);
    // The caption button only appears when the dialog's Hilfe asks for it.
    setWindowFlag(Qt::WindowContextHelpButtonHint, hilfe_.kontexthilfeKnopf);
}

void Optionsdialog::initialisieren() { laden(); }

void Optionsdialog::showEvent(QShowEvent* ereignis) {
    // Loading comes before QDialog::showEvent, so the controls already hold the working values
    // when they appear.
    initialisieren();
    oeffnungsfokus(*this, fokusBeimOeffnen());
    QDialog::showEvent(ereignis);
}

QWidget* Optionsdialog::fokusBeimOeffnen() const { return erstesFeld(*this); }

void Optionsdialog::accept() {
    // A false lesen has already shown its message and focused the field, so the dialog simply
    // stays open.
    if (!lesen()) {
        return;
    }
    const QString fehler = pruefen();
    if (!fehler.isEmpty()) {
        const Antwort a = meldung(this, fehler, pruefTitel(), Symbol::Stop, Knoepfe::WiederholenAbbrechen);
        // Any answer other than Wiederholen, including closing the box, rejects the dialog without
        // writing the working fields.
        if (a != Antwort::Wiederholen) {
            reject();
        }
        return;
    }
    // Writing back only happens after both reading and checking succeed; the dialog then closes as
    // accepted.
    schreiben();
    QDialog::accept();
}

QString Optionsdialog::pruefTitel() const { return QString::fromUtf8(FEHLEINGABE_TITEL); }

// --- Number fields ----------------------------------------------------------------

void Optionsdialog::keineZahl(QLineEdit* feld, const char* text) {
    meldung(this, QString::fromUtf8(text), QString::fromUtf8(FEHLEINGABE_TITEL), Symbol::Ausrufezeichen, Knoepfe::Ok);
    feld->setFocus();
    feld->selectAll();
}

bool Optionsdialog::lies(int id, float& feld) {
    QLineEdit* e = element<QLineEdit>(id);
    // Text that leseGleitzahl does not accept leaves `feld` as it was and returns false after the
    // message.
    const std::optional<float> wert = leseGleitzahl(e->text());
    if (!wert) {
        keineZahl(e, ZAHL_ERWARTET);
        return false;
    }
    feld = *wert;
    return true;
}

bool Optionsdialog::lies(int id, std::int32_t& feld) {
    QLineEdit* e = element<QLineEdit>(id);
    const std::optional<std::int32_t> wert = leseGanzzahl(e->text());
    if (!wert) {
        keineZahl(e, GANZZAHL_ERWARTET);
        return false;
    }
    feld = *wert;
    return true;
}

void Optionsdialog::zeige(int id, float wert) { element<QLineEdit>(id)->setText(gleitzahlText(wert)); }
void Optionsdialog::zeige(int id, std::int32_t wert) { element<QLineEdit>(id)->setText(ganzzahlText(wert)); }

// --- Buttons and help -------------------------------------------------------------

void Optionsdialog::verbindeKnoepfe(int ok, int abbruch, int hilfeknopf) {
    connect(element<QPushButton>(ok), &QPushButton::clicked, this, &QDialog::accept);
    connect(element<QPushButton>(abbruch), &QPushButton::clicked, this, &QDialog::reject);
    connect(element<QPushButton>(hilfeknopf), &QPushButton::clicked, this, &Optionsdialog::schluesselworthilfe);
    // Set as the default here, so Return confirms through OK.
    element<QPushButton>(ok)->setDefault(true);
}

void Optionsdialog::hilfekontext(std::initializer_list<int> ids, int kontext) {
    for (int id : ids) {
        // A later call for the same id replaces its context; the filter is only installed on a
        // control that exists.
        kontexte_[id] = kontext;
        if (QWidget* w = element<QWidget>(id)) {
            w->installEventFilter(this);
        }
    }
}

int Optionsdialog::kontextVon(const QObject* objekt) const {
    // Walks up from the object through its parents until the dialog itself. The first object whose
    // name reads as a number decides, even when that id has no context. For example, an unnamed
    // inner child of a field named "12" resolves to the context stored for 12.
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

void Optionsdialog::kontexthilfe(int id) {
    const auto it = kontexte_.find(id);
    // An id without an entry gives -1, which shows nothing.
    zeigeKontext(it != kontexte_.end() ? it->second : -1);
}

void Optionsdialog::zeigeKontext(int kontext) {
    // A negative context means the control has no help, so no request is made.
    if (kontext >= 0) {
        hilfe(this, Hilfeanfrage{QString::fromUtf8(PROGRAMMHILFE), Hilfeeinstieg::Kontext, QString(), kontext});
    }
}

void Optionsdialog::schluesselworthilfe() {
    // The keyword request carries no context number; the dialog's keyword picks the topic.
    hilfe(this, Hilfeanfrage{QStringLiteral("Qor.HLP"), Hilfeeinstieg::Schluesselwort, hilfe_.schluesselwort, -1});
}

void Optionsdialog::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_F1) {
        // F1 follows the keyboard focus, not the mouse; with no focused control kontextVon gives
        // -1 and nothing opens.
        zeigeKontext(kontextVon(focusWidget()));
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

// Context help of a control: asked for in the caption's help mode, or
// chosen from its context menu.
bool Optionsdialog::eventFilter(QObject* objekt, QEvent* ereignis) {
    const int kontext = kontextVon(objekt);
    // Objects without a help context keep the default handling of every event.
    if (kontext < 0) {
        return QDialog::eventFilter(objekt, ereignis);
    }
    switch (ereignis->type()) {
    case QEvent::QueryWhatsThis:
        // Consumed here for controls with a context; the click in help mode then comes as
        // WhatsThis, below.
        return true;
    case QEvent::WhatsThis:
        zeigeKontext(kontext);
        return true;
    case QEvent::ContextMenu: {
        QMenu menue(this);
        const QAction* direkthilfe = menue.addAction(QStringLiteral("Direkthilfe"));
        // exec returns the chosen action, or null when the menu is dismissed, so only choosing
        // "Direkthilfe" opens the help. The event is consumed either way.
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
