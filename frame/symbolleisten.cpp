#include "frame/symbolleisten.h"

#include <vector>

#include "frame/befehle.h"
#include "resources/symbole.h"

namespace signalwerk {

namespace {

constexpr int GRUPPENENDE = -1;

std::vector<int> knoepfe(int satz) {
    if (satz == 1) {
        return {32835, 100, 101, 102, 103, 104, 105, GRUPPENENDE, 32836, 106, 107, 108, 109, GRUPPENENDE,
                32837, 110, 111, 112, 113, GRUPPENENDE, 32838, 114, 115, 116, 117, GRUPPENENDE,
                118, 32831, GRUPPENENDE, 152};
    }
    return {32839, 119, 120, 121, 122, 123, 124, GRUPPENENDE, 32840, 125, 126, 127, 128, GRUPPENENDE,
            32842, 129, 130, 131, 132, GRUPPENENDE, 32841, 133, 134, 135, 136, GRUPPENENDE, 137, 138};
}

} // namespace

QToolBar* symbolleiste(int satz, Befehlstabelle& befehle, QWidget* eltern) {
    auto* leiste = new QToolBar(satz == 1 ? QStringLiteral("Parametersatz 1") : QStringLiteral("Parametersatz 2"), eltern);
    leiste->setObjectName(satz == 1 ? QStringLiteral("146") : QStringLiteral("153"));
    leiste->setMovable(true);
    leiste->setFloatable(true);
    leiste->setIconSize(QSize(16, 16));
    for (int id : knoepfe(satz)) {
        if (id == GRUPPENENDE) {
            for (int i = 0; i < 3; ++i) {
                leiste->addSeparator();
            }
            continue;
        }
        QAction* a = befehle.aktion(id);
        a->setIcon(symbolbild(id));
        a->setIconVisibleInMenu(false); // the menus show texts only
        leiste->addAction(a);
    }
    return leiste;
}

} // namespace signalwerk
