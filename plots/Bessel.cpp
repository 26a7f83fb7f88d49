#include "plots/Bessel.h"

namespace signalwerk {

CBessel::CBessel(Fenstertabelle& t, Rahmenzugriff&)
    : CKindfenster(t, BESSELFENSTER, QStringLiteral("Besselfunktionen"), new QWidget) {}

} // namespace signalwerk
