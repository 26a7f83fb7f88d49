#!/bin/sh
# Sets everything up and starts Signalwerk.
set -eu

cd "$(dirname "$0")/.."
scripts/einrichten.sh build
if [ -x build/signalwerk ]; then
    exec build/signalwerk "$@"
fi
# Until the main window is there, show what the core computes: the transmit
# spectrum of parameter set 1 at the start-up values.
exec build/tools/signalwerk-rechner --satz 1 --puffer S
