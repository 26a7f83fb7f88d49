#!/bin/sh
# Sets everything up and runs every test: the normal build and its Debian
# package, then every test once more (windows and dialogs included, on Qt's
# offscreen platform) under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, and last a short run of every fuzz target on
# its seed corpus (30 s each; FUZZ_SEKUNDEN sets another time).
set -eu

cd "$(dirname "$0")/.."
scripts/einrichten.sh build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
scripts/paket.sh build

scripts/einrichten.sh build-sanitizer -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIGNALWERK_SANITIZE=ON -DSIGNALWERK_BENCH=OFF
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitizer --output-on-failure -j2

scripts/fuzzen.sh "${FUZZ_SEKUNDEN:-30}"
