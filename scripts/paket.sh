#!/bin/sh
# Builds the Debian package from a configured build folder (default build/)
# and checks it as a lab room meets it:
# - every file where the desktop expects it;
# - every library the programs and the Qt plugins they load need comes
#   from a package that the package's Depends bring (closure over the
#   installed packages' Depends);
# - lintian without errors, desktop entry and AppStream data valid;
# - installed read-only and run by an unprivileged user with a fresh home,
#   the help opens, every book shows its page and the search finds pages;
#   the program starts (with a settings file as argument); and nothing
#   under the installation changes, also when root opens the help.
# Usage: scripts/paket.sh [build folder]
#        PAKET=other.deb scripts/paket.sh [build folder]   (check that package)
set -eu

cd "$(dirname "$0")/.."
BUILD=$(cd "${1:-build}" && pwd)

cmake --build "$BUILD" --target signalwerk signalwerk-rechner signalwerk_hilfe signalwerk_paketdateien hilfepruefung
if [ -z "${PAKET:-}" ]; then
    rm -f "$BUILD"/signalwerk_*.deb
    (cd "$BUILD" && cpack -G DEB >/dev/null)
    PAKET=$(ls "$BUILD"/signalwerk_*.deb)
fi
PAKET=$(realpath "$PAKET")
echo "Paket: $PAKET"

ARBEIT=$(mktemp -d)
trap 'chmod -R u+w "$ARBEIT"; rm -rf "$ARBEIT"' EXIT
chmod 755 "$ARBEIT"
WURZEL=$ARBEIT/wurzel
dpkg-deb -x "$PAKET" "$WURZEL"

fehler=0
falsch() {
    echo "FALSCH: $*"
    fehler=1
}

for datei in usr/bin/signalwerk usr/bin/signalwerk-rechner \
    usr/share/signalwerk/hilfe/signalwerk.qhc usr/share/signalwerk/hilfe/qor.qch \
    usr/share/applications/signalwerk.desktop \
    usr/share/icons/hicolor/scalable/apps/signalwerk.svg \
    usr/share/mime/packages/signalwerk.xml \
    usr/share/metainfo/de.signalwerk.Signalwerk.metainfo.xml \
    usr/share/man/man1/signalwerk.1.gz usr/share/man/man1/signalwerk-rechner.1.gz \
    usr/share/doc/signalwerk/copyright usr/share/doc/signalwerk/changelog.gz; do
    [ -e "$WURZEL/$datei" ] || falsch "fehlt im Paket: /$datei"
done

# --- Dependencies -----------------------------------------------------------
# The package names of a Depends field (versions and alternatives dropped).
namen() { echo "$1" | tr ',|' '\n\n' | sed 's/(.*)//; s/:any//; s/[[:space:]]//g' | grep -v '^$' || true; }

abhaengig=$(dpkg-deb -f "$PAKET" Depends)
echo "Abhängigkeiten: $abhaengig"
namen "$abhaengig" | sort -u >"$ARBEIT/huelle"
: >"$ARBEIT/gesehen"
while ! cmp -s "$ARBEIT/huelle" "$ARBEIT/gesehen"; do
    neue=$(comm -23 "$ARBEIT/huelle" "$ARBEIT/gesehen")
    cp "$ARBEIT/huelle" "$ARBEIT/gesehen"
    # shellcheck disable=SC2086
    namen "$(dpkg-query -W -f='${Depends},${Pre-Depends},' $neue 2>/dev/null || true)" |
        cat - "$ARBEIT/gesehen" | sort -u >"$ARBEIT/huelle"
done

# The programs, and the Qt plugins they load, each with the libraries it
# needs (ldd resolves them as the loader does).
qtplugins=$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
plugins="$qtplugins/platforms/libqxcb.so $qtplugins/platforms/libqoffscreen.so $qtplugins/sqldrivers/libqsqlite.so
$qtplugins/imageformats/libqsvg.so $qtplugins/iconengines/libqsvgicon.so"
: >"$ARBEIT/braucht"
for datei in "$WURZEL/usr/bin/signalwerk" "$WURZEL/usr/bin/signalwerk-rechner" $plugins; do
    ldd "$datei" | grep "not found" | sed "s|^|$(basename "$datei"): |" >>"$ARBEIT/fehlt" || true
    ldd "$datei" | awk -v d="$(basename "$datei")" '/=> \//{print d, $3}' >>"$ARBEIT/braucht"
done
for plugin in $plugins; do echo "(plugin) $plugin" >>"$ARBEIT/braucht"; done
if [ -s "$ARBEIT/fehlt" ]; then
    falsch "Bibliotheken fehlen:"
    cat "$ARBEIT/fehlt"
fi
# Every file that is needed, found by dpkg as it is or (merged /usr) by
# the other of its two names, gives its package; one dpkg -S for all.
awk '{print $2}' "$ARBEIT/braucht" | sort -u | while read -r bib; do
    echo "$bib"; realpath "$bib"
done | sed 'p; s|^/usr/|/|' | sort -u >"$ARBEIT/pfade"
# shellcheck disable=SC2046
dpkg -S $(cat "$ARBEIT/pfade") 2>/dev/null | sed 's/:[a-z0-9]*: /: /' >"$ARBEIT/pakete" || true
while read -r wer bib; do
    p=""
    for pfad in "$bib" "$(realpath "$bib")"; do
        for name in "$pfad" "$(echo "$pfad" | sed 's|^/usr/|/|')"; do
            [ -z "$p" ] && p=$(awk -v f="$name" -F': ' '$2 == f {print $1; exit}' "$ARBEIT/pakete")
        done
    done
    if [ -z "$p" ]; then
        falsch "kein Paket hat $bib"
    elif ! grep -qx "$p" "$ARBEIT/huelle"; then
        falsch "$wer braucht $(basename "$bib") aus $p, das keine Abhängigkeit bringt"
    fi
done <"$ARBEIT/braucht"

# --- Debian, desktop and AppStream conventions --------------------------------
if ! lintian --fail-on error "$PAKET" >"$ARBEIT/lintian" 2>&1; then
    falsch "lintian meldet Fehler"
fi
grep -v "root privileges" "$ARBEIT/lintian" || true
desktop-file-validate "$WURZEL/usr/share/applications/signalwerk.desktop" || falsch "desktop-file-validate"
grep -q '^Exec=signalwerk %f$' "$WURZEL/usr/share/applications/signalwerk.desktop" || falsch "Exec der Desktop-Datei"
grep -q '^MimeType=application/x-signalwerk-qor;$' "$WURZEL/usr/share/applications/signalwerk.desktop" ||
    falsch "MimeType der Desktop-Datei"
grep -q '^Categories=Education;Science;$' "$WURZEL/usr/share/applications/signalwerk.desktop" ||
    falsch "Categories der Desktop-Datei"
appstreamcli validate --no-net "$WURZEL/usr/share/metainfo/de.signalwerk.Signalwerk.metainfo.xml" ||
    falsch "appstreamcli validate"
version=$(dpkg-deb -f "$PAKET" Version)
zcat "$WURZEL/usr/share/man/man1/signalwerk.1.gz" | grep -q "Signalwerk $version" ||
    falsch "die Handbuchseite nennt nicht Version $version"

# The calculator runs and computes.
"$WURZEL/usr/bin/signalwerk-rechner" --satz 1 --puffer S | grep -q '^50,0.5,0$' || falsch "signalwerk-rechner"

# --- Read-only installation, an ordinary user ----------------------------------
cp "$BUILD/tests/paket/hilfepruefung" "$WURZEL/usr/bin/"
# Root's installation, which nobody else may write; run by another user,
# the script makes the tree read-only for that user too.
chmod -R a+rX,go-w "$WURZEL"
[ "$(id -u)" -eq 0 ] || chmod -R a-w "$WURZEL"
pruefsummen() { (cd "$WURZEL" && find . -printf '%y %m %p\n' | sort && find . -type f -exec sha256sum {} + | sort); }
pruefsummen >"$ARBEIT/vorher"

NUTZER=$ARBEIT/nutzer
mkdir -p "$NUTZER"
ALS=""
if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$NUTZER"
    ALS="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
als_nutzer() {
    $ALS env -i PATH=/usr/bin:/bin HOME="$NUTZER" XDG_CACHE_HOME="$NUTZER/.cache" \
        XDG_CONFIG_HOME="$NUTZER/.config" QT_QPA_PLATFORM=offscreen "$@"
}
als_nutzer "$WURZEL/usr/bin/hilfepruefung" || falsch "die Hilfe als gewöhnlicher Benutzer"

# The program starts and waits at its start-up guide, here with a settings
# file named on the command line: still running after a few seconds
# counts as started.
# A settings file of 349 slots of 32 bytes, each the number 0.
python3 -c 'import sys; sys.stdout.buffer.write(b"0".ljust(32, b"\0") * 349)' >"$NUTZER/start.qor"
[ -z "$ALS" ] || chown nobody:nogroup "$NUTZER/start.qor"
set +e
als_nutzer timeout 5 "$WURZEL/usr/bin/signalwerk" "$NUTZER/start.qor" >"$ARBEIT/start.log" 2>&1
status=$?
set -e
if [ "$status" -ne 124 ]; then
    falsch "das installierte Programm endete beim Start mit $status"
    cat "$ARBEIT/start.log"
fi

# Root opening the help writes nothing there either.
HOME="$ARBEIT/root" XDG_CACHE_HOME="$ARBEIT/root/.cache" QT_QPA_PLATFORM=offscreen \
    "$WURZEL/usr/bin/hilfepruefung" >/dev/null || falsch "die Hilfe als root"

pruefsummen >"$ARBEIT/nachher"
if ! cmp -s "$ARBEIT/vorher" "$ARBEIT/nachher"; then
    falsch "unter der Installation hat sich etwas geändert:"
    diff "$ARBEIT/vorher" "$ARBEIT/nachher" | head -n 20
fi

if [ "$fehler" -ne 0 ]; then
    echo "Paketprüfung fehlgeschlagen"
    exit 1
fi
echo "Paketprüfung bestanden"
