/*
 * Runs the program with the command line and returns its exit code.
 */
#include "frame/Oru.h"

int main(int argc, char** argv) {
    signalwerk::COruApp programm(argc, argv);
    return programm.ausfuehren();
}
