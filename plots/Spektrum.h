// Spectrum windows 3 and 4 (to be built).
#pragma once

#include "plots/Kindfenster.h"
#include "plots/Plotanzeige.h"

namespace signalwerk {

class CSpektrum1 : public CKindfenster {
    Q_OBJECT
public:
    CSpektrum1(Fenstertabelle& t, Rahmenzugriff& r);
};

class CSpektrum2 : public CKindfenster {
    Q_OBJECT
public:
    CSpektrum2(Fenstertabelle& t, Rahmenzugriff& r);
};

} // namespace signalwerk
