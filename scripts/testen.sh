#!/bin/sh
# Sets everything up and runs every test: the normal build and its Debian
# package, then every test once more (windows and dialogs included, on Qt's
# offscreen platform) under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, the core tests once more on the baseline
# paths (no AVX2 lanes, FFTW's guessed plans, one thread) against their own
# bit table, the core tests and the computation's benchmarks under
# ThreadSanitizer (so that the helper thread runs under it), and last a
# short run of every fuzz target on its seed corpus (30 s each;
# FUZZ_SEKUNDEN sets another time).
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

# baue ORDNER "ZIELE" CMAKE-ARGUMENTE...: only the targets named, the GUI is
# not configured.
baue() {
    ordner=$1
    ziele=$2
    shift 2
    cmake -S . -B "$ordner" -G Ninja -DSIGNALWERK_GUI=OFF "$@" >/dev/null
    # shellcheck disable=SC2086 # the targets are words
    cmake --build "$ordner" --target $ziele
}
. scripts/zwischenspeicher.sh

stufe "Bauen der Grundpfade (build-basis)"
baue build-basis "core_test bitgleichheit_test" -DCMAKE_BUILD_TYPE=Release -DSIGNALWERK_BENCH=OFF -DSIGNALWERK_BASISPFADE=ON
stufe "Kerntests auf den Grundpfaden"
ctest --test-dir build-basis/tests/core --output-on-failure -j2

stufe "Bauen mit ThreadSanitizer (build-tsan)"
baue build-tsan "core_test bitgleichheit_test berechnung_bench" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSIGNALWERK_TSAN=ON
stufe "Kerntests und Benchmarks mit ThreadSanitizer"
ctest --test-dir build-tsan/tests/core --output-on-failure -j2
TSAN_OPTIONS=halt_on_error=1 build-tsan/bench/berechnung_bench --benchmark_min_time=0.01

stufe "Fuzzing"
scripts/fuzzen.sh "${FUZZ_SEKUNDEN:-30}"
stufe "Fertig"
