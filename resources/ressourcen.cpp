#include "resources/ressourcen.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a function of the global namespace.
static void registriere() { Q_INIT_RESOURCE(ressourcen); }

namespace signalwerk {

void ressourcenEinbinden() {
    static const bool eingebunden = (registriere(), true);
    (void)eingebunden;
}

} // namespace signalwerk
