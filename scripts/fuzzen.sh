#!/bin/sh
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each of
# them for the given number of seconds (default 30) on the seed corpus, two
# at a time (one per core). A finding stops the script with its exit code; the input
# that caused it is left in build-fuzz/befunde/.
#
# Usage: scripts/fuzzen.sh [SEKUNDEN [ZIEL...]]
#   ZIEL: einstellungen_fuzz, kette_fuzz, fenster_fuzz, qorini_fuzz, texte_fuzz,
#         betreiber_fuzz (default: all six)
set -eu

cd "$(dirname "$0")/.."
SEKUNDEN=${1:-30}
[ $# -gt 0 ] && shift
ZIELE=${*:-einstellungen_fuzz kette_fuzz fenster_fuzz qorini_fuzz texte_fuzz betreiber_fuzz}
BUILD=build-fuzz

scripts/einrichten.sh --nur-pakete
. scripts/zwischenspeicher.sh
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSIGNALWERK_FUZZ=ON -DSIGNALWERK_TESTS=OFF -DSIGNALWERK_BENCH=OFF >/dev/null
# shellcheck disable=SC2086
cmake --build "$BUILD" --target korpus_schreiben $ZIELE

# The seeds: the program's own files, written afresh; the corpus folder keeps
# what earlier runs found on top of them.
mkdir -p "$BUILD/saat" "$BUILD/korpus" "$BUILD/befunde"
"$BUILD/fuzz/korpus_schreiben" "$BUILD/saat"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$(pwd)/fuzz/lsan.supp:print_suppressions=0"
# One fuzz run; its summary lines go to its own log, shown when the pair ends.
fuzze() {
    ziel=$1
    mkdir -p "$BUILD/korpus/$ziel"
    rm -f "$BUILD/befunde/$ziel-"*
    {
        echo "== $ziel: $SEKUNDEN s"
        "$BUILD/fuzz/$ziel" "$BUILD/korpus/$ziel" "$BUILD/saat" -dict=fuzz/zahlen.dict \
            -max_total_time="$SEKUNDEN" -max_len=23000 -timeout=10 -rss_limit_mb=4096 \
            -artifact_prefix="$BUILD/befunde/$ziel-" -print_final_stats=1 2>&1 |
            grep -E "^(#[0-9]+.*(DONE|INITED)|stat::number_of_executed_units|stat::average_exec_per_sec|==[0-9]+==|SUMMARY|Befund|artifact|.*ERROR)" || true
    } >"$BUILD/$ziel.log"
}

# shellcheck disable=SC2086
set -- $ZIELE
while [ $# -gt 0 ]; do
    fuzze "$1" &
    if [ $# -gt 1 ]; then fuzze "$2" & fi
    wait
    for ziel in "$1" "${2:-}"; do
        [ -n "$ziel" ] || continue
        cat "$BUILD/$ziel.log"
        # the pipe hides the fuzzer's exit code: a finding leaves a file behind
        if ls "$BUILD/befunde/$ziel-"* >/dev/null 2>&1; then
            echo "Befund von $ziel in $BUILD/befunde/" >&2
            exit 1
        fi
    done
    shift
    if [ $# -gt 0 ]; then shift; fi
done
