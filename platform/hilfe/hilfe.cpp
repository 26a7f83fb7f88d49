#include "platform/hilfe/hilfe.h"

#include <QApplication>

#include "platform/hilfe/hilfefenster.h"

namespace signalwerk {

namespace {

Hilfeempfaenger*& empfaenger() {
    static Hilfeempfaenger* e = nullptr;
    return e;
}

// A modal dialog blocks every window but its own children. So that help
// asked for from a dialog can be read and scrolled while the dialog stays
// open, the help window becomes a window of that dialog for the time; a
// request from elsewhere makes it a window of its own again.
void binde(Hilfefenster& fenster, QWidget* eigner) {
    if (fenster.parentWidget() == eigner) {
        return;
    }
    const QRect lage = fenster.geometry();
    const bool sichtbar = fenster.isVisible();
    fenster.setParent(eigner, Qt::Window);
    if (sichtbar) {
        fenster.setGeometry(lage);
    }
}

} // namespace

void hilfe(QWidget* /*eltern*/, const Hilfeanfrage& anfrage) {
    if (Hilfeempfaenger* e = empfaenger()) {
        e->zeige(anfrage);
        return;
    }
    Hilfefenster& fenster = Hilfefenster::instanz();
    binde(fenster, QApplication::activeModalWidget());
    fenster.zeige(anfrage);
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

Hilfeempfaenger* setzeHilfeempfaenger(Hilfeempfaenger* neu) {
    Hilfeempfaenger* vorher = empfaenger();
    empfaenger() = neu;
    return vorher;
}

Hilfeprotokoll::Hilfeprotokoll() : vorher_(setzeHilfeempfaenger(this)) {}
Hilfeprotokoll::~Hilfeprotokoll() { setzeHilfeempfaenger(vorher_); }

} // namespace signalwerk
