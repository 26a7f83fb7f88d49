// The animated complex-plane windows 5 (phasor diagram) and 6 (locus).
#pragma once

#include "plots/Plotfenster.h"

namespace signalwerk {

class CKomp : public CKindfenster {
    Q_OBJECT
public:
    explicit CKomp(Fenstertabelle& t)
        : CKindfenster(t, 4, QStringLiteral("Fenster 5 : Zeigerdiagramm - Analytisches Signal von r(t)"),
                       new Plotflaeche) {}
};

class COrt : public CKindfenster {
    Q_OBJECT
public:
    explicit COrt(Fenstertabelle& t)
        : CKindfenster(t, 5, QStringLiteral("Ortskurve - \u00c4quivalentes Tiefpa\u00dfsignal von r(t)"), new Plotflaeche) {}
};

} // namespace signalwerk
