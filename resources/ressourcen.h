// The files built into the program under ":/": the string table and the
// pictures (ressourcen.qrc).
#pragma once

namespace signalwerk {

// Makes them reachable; a static library has to register them itself before
// the first access.
void ressourcenEinbinden();

} // namespace signalwerk
