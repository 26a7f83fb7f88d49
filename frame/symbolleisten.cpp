/*
 * Builds a movable, floatable toolbar for parameter set 1 or 2 from its plan. Each gap becomes
 * TRENNER_JE_LUECKE separators, and each button adds the command table's shared action, carrying
 * the command's icon. Any `satz` other than 1 gets set 2's title and id.
 */
#include "frame/symbolleisten.h"

#include "frame/befehle.h"
#include "resources/befehlsids.h"
#include "resources/leistenplan.h"
#include "resources/symbole.h"

namespace signalwerk {

QToolBar* symbolleiste(int satz, Befehlstabelle& befehle, QWidget* eltern) {
    auto* leiste = new QToolBar(satz == 1 ? QStringLiteral("Parametersatz 1") : QStringLiteral("Parametersatz 2"), eltern);
    // QMainWindow saveState and restoreState tell toolbars apart by objectName, so each of the two
    // bars needs its own.
    leiste->setObjectName(QString::number(satz == 1 ? LEISTE_SATZ1 : LEISTE_SATZ2));
    leiste->setMovable(true);
    leiste->setFloatable(true);
    leiste->setIconSize(QSize(SYMBOLKANTE, SYMBOLKANTE));
    for (const Leistenknopf& knopf : symbolleistenplan(satz)) {
        if (knopf.art == Knopfart::Luecke) {
            for (int i = 0; i < TRENNER_JE_LUECKE; ++i) {
                leiste->addSeparator();
            }
            continue;
        }
        // A label button gets no handler, so the command table keeps it disabled.
        QAction* a = befehle.aktion(knopf.befehl);
        // The icon is set on the shared action itself, so it reaches every widget that shows that
        // action.
        a->setIcon(symbolbild(knopf.befehl));
        a->setIconVisibleInMenu(false); // the menus show texts only
        leiste->addAction(a);
    }
    return leiste;
}

} // namespace signalwerk
