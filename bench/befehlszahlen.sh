#!/bin/bash
# Instruction counts (callgrind) of the heavy recomputation of both sets, on
# two threads and on one, per recomputation, and of the program's start up
# to its first picture (offscreen). Unlike times they do not change with
# the load of the machine, so they compare a change before and after.
#
#   bench/befehlszahlen.sh [BUILD-ORDNER]     (default: build)
set -euo pipefail
ordner=${1:-build}
lauf="$ordner/bench/befehlszahlen_lauf"
runden=50
command -v valgrind >/dev/null || { echo "valgrind fehlt (apt-get install valgrind)" >&2; exit 1; }
[ -x "$lauf" ] || { echo "$lauf fehlt: erst bauen" >&2; exit 1; }

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# Instructions of one run of the program with the given arguments.
befehle() {
    valgrind --tool=callgrind --callgrind-out-file="$arbeit/cg.out" "$@" 2>"$arbeit/log" >/dev/null
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$arbeit/log"
}

# The first recomputation also makes the transform plans and tables, once
# per process: the difference to a run with one recomputation leaves the
# cost of each further one.
for fall in schwer einzeln; do
    eine=$(befehle "$lauf" "$fall" 1)
    mit=$(befehle "$lauf" "$fall" $((runden + 1)))
    echo "$fall: $(( (mit - eine) / runden )) Befehle je Neuberechnung beider Sätze"
done
echo "start: $(QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$arbeit/config" XDG_CACHE_HOME="$arbeit/cache" \
    befehle "$lauf" start) Befehle bis zum ersten Bild (offscreen)"
