#!/bin/sh
# Sets everything up and runs every test: the normal build and its Debian
# package, then the core, the settings file and the calculator once more
# under AddressSanitizer and UndefinedBehaviorSanitizer, and last a short run
# of every fuzz target on its seed corpus (30 s each; FUZZ_SEKUNDEN sets
# another time).
set -eu

cd "$(dirname "$0")/.."
scripts/einrichten.sh build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
scripts/paket.sh build

scripts/einrichten.sh build-sanitizer -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIGNALWERK_SANITIZE=ON -DSIGNALWERK_BENCH=OFF -DSIGNALWERK_GUI=OFF
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitizer --output-on-failure -j2

scripts/fuzzen.sh "${FUZZ_SEKUNDEN:-30}"
