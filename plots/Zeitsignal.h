// Time-signal windows 1 and 2 (to be built).
#pragma once

#include "plots/Kindfenster.h"
#include "plots/Plotanzeige.h"

namespace signalwerk {

class CZeitsignal1 : public CKindfenster {
    Q_OBJECT
public:
    CZeitsignal1(Fenstertabelle& t, Rahmenzugriff& r);
};

class CZeitsignal2 : public CKindfenster {
    Q_OBJECT
public:
    CZeitsignal2(Fenstertabelle& t, Rahmenzugriff& r);
};

} // namespace signalwerk
