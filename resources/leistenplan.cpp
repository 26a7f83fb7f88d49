#include "resources/leistenplan.h"

#include <vector>

#include "resources/befehlsids.h"
#include "resources/satzbefehle.h"

namespace signalwerk {

namespace {

constexpr Leistenknopf LUECKE{};

// The rows of the set commands, left to right: a gap before every group but
// the first and where the table separates; set 1 ends with the parameter
// overview on its own.
std::vector<Leistenknopf> plan(int satz) {
    std::vector<Leistenknopf> knoepfe;
    for (const Satzzeile& z : SATZBEFEHLE) {
        switch (z.art) {
        case Satzzeilenart::Gruppe:
            if (!knoepfe.empty()) {
                knoepfe.push_back(LUECKE);
            }
            knoepfe.push_back({Knopfart::Beschriftung, z.idVon(satz), z.bildVon(satz)});
            break;
        case Satzzeilenart::Befehl: knoepfe.push_back({Knopfart::Befehl, z.idVon(satz), z.bildVon(satz)}); break;
        case Satzzeilenart::Trenner: knoepfe.push_back(LUECKE); break;
        }
    }
    if (satz == 1) {
        knoepfe.push_back(LUECKE);
        knoepfe.push_back({Knopfart::Befehl, PARAMETER, "buchstabe_p"});
    }
    return knoepfe;
}

} // namespace

std::span<const Leistenknopf> symbolleistenplan(int satz) {
    static const std::vector<Leistenknopf> satz1 = plan(1);
    static const std::vector<Leistenknopf> satz2 = plan(2);
    if (satz == 1) {
        return satz1;
    }
    if (satz == 2) {
        return satz2;
    }
    return {};
}

} // namespace signalwerk
