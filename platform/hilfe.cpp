/*
 * Routes help requests: an installed Hilfeempfaenger receives each one, and without one a message
 * box names the help file and the topic derived from the entry point. Hilfeprotokoll installs
 * itself on construction and restores its predecessor on destruction.
 */
#include "platform/hilfe.h"

#include "platform/dialogdienst.h"

namespace signalwerk {

namespace {

// A function-local static, so the pointer is null before any receiver is set, whatever the order
// of static initialisation.
Hilfeempfaenger*& empfaenger() {
    static Hilfeempfaenger* e = nullptr;
    return e;
}

QString thema(const Hilfeanfrage& a) {
    switch (a.einstieg) {
    case Hilfeeinstieg::Inhalt: return QStringLiteral("Inhalt");
    case Hilfeeinstieg::Finder: return QStringLiteral("Hilfethemen (Inhalt, Index und Suche)");
    case Hilfeeinstieg::Schluesselwort: return QStringLiteral("Stichwort \u201e%1\u201c").arg(a.schluesselwort);
    case Hilfeeinstieg::Kontext: return QStringLiteral("Kontext %1").arg(a.kontext);
    }
    return {};
}

} // namespace

QString hilfeHinweis(const Hilfeanfrage& anfrage) {
    return QStringLiteral("Die Hilfe kann noch nicht angezeigt werden.\n\nHilfedatei: %1\nThema: %2")
        .arg(anfrage.datei, thema(anfrage));
}

void hilfe(QWidget* eltern, const Hilfeanfrage& anfrage) {
    if (Hilfeempfaenger* e = empfaenger()) {
        e->zeige(anfrage);
        return;
    }
    meldung(eltern, hilfeHinweis(anfrage), QStringLiteral("Hilfe"), Symbol::Information, Knoepfe::Ok);
}

// Returning the previous receiver lets nested Hilfeprotokoll objects restore one another in
// reverse order.
Hilfeempfaenger* setzeHilfeempfaenger(Hilfeempfaenger* neu) {
    Hilfeempfaenger* vorher = empfaenger();
    empfaenger() = neu;
    return vorher;
}

Hilfeprotokoll::Hilfeprotokoll() : vorher_(setzeHilfeempfaenger(this)) {}
Hilfeprotokoll::~Hilfeprotokoll() { setzeHilfeempfaenger(vorher_); }

} // namespace signalwerk
