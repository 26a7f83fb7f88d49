/*
 * Turns a window's option record and a sampling raster into the scales of one sampled curve, and
 * then into its polyline. kurvenskala checks the record, abtastabszisse and punkteImBild supply
 * the abscissa, and kurvenzug maps each shown sample through the result.
 */
#include "plots/layout/kurvenskala.h"

#include <algorithm>
#include <cmath>

namespace signalwerk {

int punkteImBild(const Abtastraster& r, float abszisseMax) {
    return punkteImBild(abszisseMax, abtastungenProEinheit(r), r.punkte);
}

Abtastabszisse abtastabszisse(const Abtastraster& r, double abszisseMax) {
    Abtastabszisse a;
    a.punkte = r.punkte;
    // For example, the time raster with abszisseMax 10 ms has proAbszisseneinheit 0.001, so
    // einheitenProWert = ZEITACHSE_ENDE / 0.01, and a sample at 0.01 s lands at ZEITACHSE_ENDE.
    a.einheitenProWert = ZEITACHSE_ENDE / (abszisseMax * r.proAbszisseneinheit);
    a.schritt = a.einheitenProWert * r.schritt;
    return a;
}

Kurvenskala kurvenskala(const Ausgabeoptionen& o, const Abtastraster& r) {
    Kurvenskala s;
    const double T = o.abszisseMax;
    const double hw = (double(o.ordinateMax) - double(o.ordinateMin)) * 0.5;
    if (!(T > 0) || !std::isfinite(T) || hw == 0 || !std::isfinite(hw)) {
        return s;
    }
    s.abszisse = abtastabszisse(r, T);
    s.imBild = punkteImBild(r, o.abszisseMax);
    s.halbeSpanne = hw;
    // For example, the range -2..6 gives hw 4 and mitte 0.5, and y maps 6 to (6/4 - 0.5) ×
    // ORDINATE_ENDE = +ORDINATE_ENDE.
    s.mitte = (double(o.ordinateMax) + double(o.ordinateMin)) * 0.5 / hw;
    s.gueltig = std::isfinite(s.abszisse.einheitenProWert) && std::isfinite(s.mitte);
    return s;
}

std::vector<Kurvenpunkt> kurvenzug(const Ausgabeoptionen& o, const Abtastraster& r, std::span<const float> abszisse,
                                   std::span<const float> wert) {
    const Kurvenskala s = kurvenskala(o, r);
    if (!s.gueltig) {
        return {};
    }
    const std::size_t n = std::min({static_cast<std::size_t>(s.imBild), abszisse.size(), wert.size()});
    std::vector<Kurvenpunkt> punkte(n);
    for (std::size_t i = 0; i < n; ++i) {
        punkte[i] = {s.x(abszisse[i]), s.y(wert[i])};
    }
    return punkte;
}

} // namespace signalwerk
