#include <iostream>

#include "tools/rechner.h"

// Forwards to rechnerHaupt with the standard streams; its result becomes the exit status.
int main(int argc, char** argv) { return signalwerk::rechnerHaupt(argc, argv, std::cout, std::cerr); }
