#include "resources/symbole.h"

#include <QString>

#include "resources/leistenplan.h"
#include "resources/ressourcen.h"

namespace signalwerk {

namespace {

// Qt's SVG icon engine renders the file for every size it is asked for.
QIcon svgSymbol(const char* name) {
    ressourcenEinbinden();
    return QIcon(QStringLiteral(":/symbole/%1.svg").arg(QLatin1String(name)));
}

const char* knopfbild(int befehl) {
    for (int satz : {1, 2}) {
        for (const Leistenknopf& knopf : symbolleistenplan(satz)) {
            if (knopf.art != Knopfart::Luecke && knopf.befehl == befehl) {
                return knopf.bild;
            }
        }
    }
    return nullptr;
}

} // namespace

QIcon symbolbild(int befehl) {
    const char* bild = knopfbild(befehl);
    return bild ? svgSymbol(bild) : QIcon();
}

QIcon programmsymbol() { return svgSymbol("programm"); }

} // namespace signalwerk
