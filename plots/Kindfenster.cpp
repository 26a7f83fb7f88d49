/*
 * Plot windows clear their own entry in the shared window table twice: when a close is accepted,
 * and again in the destructor, so the table is right before Qt's deferred deletion.
 */
#include "plots/Kindfenster.h"

#include <QCloseEvent>

#include "plots/Plotanzeige.h"
#include "resources/symbole.h"

namespace signalwerk {

CKindfenster::CKindfenster(Fenstertabelle& tabelle, Fensterart art, const QString& titel, QWidget* inhalt)
    : tabelle_(tabelle), art_(art) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titel);
    setWindowIcon(programmsymbol());
    setWidget(inhalt);
}

CKindfenster::~CKindfenster() { austragen(); }

void CKindfenster::closeEvent(QCloseEvent* ereignis) {
    QMdiSubWindow::closeEvent(ereignis);
    if (ereignis->isAccepted()) {
        austragen();
    }
}

void CKindfenster::moveEvent(QMoveEvent* ereignis) {
    QMdiSubWindow::moveEvent(ereignis);
    if (auto* anzeige = qobject_cast<Plotanzeige*>(widget())) {
        anzeige->aktualisieren();
    }
}

void CKindfenster::austragen() {
    // Only its own entry is cleared, because a newer window of the same kind may already hold the
    // slot when this one is deleted.
    if (tabelle_.zeiger[index(art_)] == this) {
        tabelle_.offen[index(art_)] = 0;
        tabelle_.zeiger[index(art_)] = nullptr;
    }
}

} // namespace signalwerk
