// The Bessel-function window (to be built).
#pragma once

#include "plots/Kindfenster.h"
#include "plots/Plotanzeige.h"

namespace signalwerk {

class CBessel : public CKindfenster {
    Q_OBJECT
public:
    CBessel(Fenstertabelle& t, Rahmenzugriff& r);
};

} // namespace signalwerk
