#!/bin/sh
# Sets everything up and runs every test: the normal build and its Debian
# package, then every test once more (windows and dialogs included, on Qt's
# offscreen platform) under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, and last a short run of every fuzz target on
# its seed corpus (30 s each; FUZZ_SEKUNDEN sets another time).
set -eu

cd "$(dirname "$0")/.."
# Each stage with the time it starts, so a slow run shows where it spent it.
stufe() { echo "=== $(date +%T) $*"; }

stufe "Einrichten und Bauen (build)"
scripts/einrichten.sh build
stufe "Tests"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
stufe "Paketprüfung"
scripts/paket.sh build

stufe "Bauen mit Sanitizern (build-sanitizer)"
scripts/einrichten.sh build-sanitizer -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIGNALWERK_SANITIZE=ON -DSIGNALWERK_BENCH=OFF
stufe "Tests mit Sanitizern"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitizer --output-on-failure -j2

stufe "Fuzzing"
scripts/fuzzen.sh "${FUZZ_SEKUNDEN:-30}"
stufe "Fertig"
