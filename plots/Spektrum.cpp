#include "plots/Spektrum.h"

namespace signalwerk {

CSpektrum1::CSpektrum1(Fenstertabelle& t, Rahmenzugriff&) : CKindfenster(t, 2, QStringLiteral("Spektrum1"), new QWidget) {}
CSpektrum2::CSpektrum2(Fenstertabelle& t, Rahmenzugriff&) : CKindfenster(t, 3, QStringLiteral("Spektrum2"), new QWidget) {}

} // namespace signalwerk
