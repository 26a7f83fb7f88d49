#include "plots/Zeitsignal.h"

namespace signalwerk {

CZeitsignal1::CZeitsignal1(Fenstertabelle& t, Rahmenzugriff&)
    : CKindfenster(t, 0, QStringLiteral("Zeitsignal1"), new QWidget) {}
CZeitsignal2::CZeitsignal2(Fenstertabelle& t, Rahmenzugriff&)
    : CKindfenster(t, 1, QStringLiteral("Zeitsignal2"), new QWidget) {}

} // namespace signalwerk
