#!/bin/sh
# Sets everything up and starts Signalwerk.
set -eu

cd "$(dirname "$0")/.."
scripts/einrichten.sh build
if [ -x build/signalwerk ]; then
    exec build/signalwerk "$@"
fi
# A build without the window (SIGNALWERK_GUI off) has only the calculator:
# show what the core computes, the transmit spectrum of parameter set 1 at
# the start-up values.
exec build/tools/signalwerk-rechner --satz 1 --puffer S
