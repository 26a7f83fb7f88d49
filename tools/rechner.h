// The command-line calculator: computes the chain from the start-up values
// (or a settings file, or an experiment preset) and prints one buffer or the
// characteristic figures.
#pragma once

#include <ostream>

namespace signalwerk {

// Exit codes: 0 done, 1 the file cannot be read, is no settings file or the
// set is not active, 2 wrong arguments (the usage text goes to `fehler`).
int rechnerHaupt(int argc, const char* const* argv, std::ostream& aus, std::ostream& fehler);

} // namespace signalwerk
