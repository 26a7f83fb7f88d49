#!/bin/sh
# Builds the Debian package from a configured build folder (default build/)
# and checks it in a scratch root: every file where the desktop expects it,
# the dependencies, the installed program starts (offscreen) and finds its
# help from where it is installed.
# Usage: scripts/paket.sh [build folder]
set -eu

cd "$(dirname "$0")/.."
BUILD=$(cd "${1:-build}" && pwd)

cmake --build "$BUILD" --target signalwerk signalwerk-rechner signalwerk_hilfe hilfepruefung
rm -f "$BUILD"/signalwerk_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
PAKET=$(ls "$BUILD"/signalwerk_*.deb)
echo "Paket: $PAKET"

WURZEL=$(mktemp -d)
trap 'rm -rf "$WURZEL"' EXIT
dpkg-deb -x "$PAKET" "$WURZEL"

fehler=0
for datei in usr/bin/signalwerk usr/bin/signalwerk-rechner \
    usr/share/signalwerk/hilfe/signalwerk.qhc usr/share/signalwerk/hilfe/qor.qch \
    usr/share/applications/signalwerk.desktop \
    usr/share/icons/hicolor/scalable/apps/signalwerk.svg \
    usr/share/doc/signalwerk/copyright; do
    if [ ! -e "$WURZEL/$datei" ]; then
        echo "FEHLT im Paket: /$datei"
        fehler=1
    fi
done

abhaengig=$(dpkg-deb -f "$PAKET" Depends)
echo "Abhängigkeiten: $abhaengig"
for p in libqt6widgets6 libqt6svg6 libqt6help6 libqt6printsupport6 libqt6sql6-sqlite qt6-translations-l10n; do
    echo "$abhaengig" | grep -q "$p" || { echo "FEHLT in Depends: $p"; fehler=1; }
done

grep -q '^Categories=Education;Science;$' "$WURZEL/usr/share/applications/signalwerk.desktop" ||
    { echo "FALSCH: Categories der Desktop-Datei"; fehler=1; }
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$WURZEL/usr/share/applications/signalwerk.desktop" || fehler=1
fi

if ldd "$WURZEL/usr/bin/signalwerk" | grep -q "not found"; then
    echo "FEHLT: Bibliotheken des Programms"
    fehler=1
fi

# The calculator runs and computes.
"$WURZEL/usr/bin/signalwerk-rechner" --satz 1 --puffer S | grep -q '^50,0.5,0$' ||
    { echo "FALSCH: signalwerk-rechner"; fehler=1; }

# The program starts and waits at its start-up guide: still running after
# a few seconds counts as started.
set +e
QT_QPA_PLATFORM=offscreen timeout 5 "$WURZEL/usr/bin/signalwerk" >"$WURZEL/start.log" 2>&1
status=$?
set -e
if [ "$status" -ne 124 ]; then
    echo "FALSCH: das installierte Programm endete beim Start mit $status"
    cat "$WURZEL/start.log"
    fehler=1
fi

# The help, looked up as the program does, from beside the installed program.
cp "$BUILD/tests/paket/hilfepruefung" "$WURZEL/usr/bin/"
HOME="$WURZEL/home" XDG_CACHE_HOME="$WURZEL/cache" QT_QPA_PLATFORM=offscreen \
    "$WURZEL/usr/bin/hilfepruefung" || fehler=1

if [ "$fehler" -ne 0 ]; then
    echo "Paketprüfung fehlgeschlagen"
    exit 1
fi
echo "Paketprüfung bestanden"
