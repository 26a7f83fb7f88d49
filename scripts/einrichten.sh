#!/bin/sh
# Installs what Signalwerk needs on Debian 12 and builds it into build/.
# Usage: scripts/einrichten.sh [build folder] [extra CMake arguments...]
#        scripts/einrichten.sh --nur-pakete   (install the packages, build nothing)
set -eu

cd "$(dirname "$0")/.."
BUILD=${1:-build}
[ $# -gt 0 ] && shift

PAKETE="build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev libfftw3-dev \
qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools qt6-translations-l10n libgl-dev fonts-liberation2 xvfb xauth \
desktop-file-utils clang libclang-rt-14-dev python3-numpy lintian appstream shared-mime-info ccache"

fehlend=""
for p in $PAKETE; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend="$fehlend $p"
done
if [ -n "$fehlend" ]; then
    echo "Installiere:$fehlend"
    ALS_ROOT=""
    [ "$(id -u)" -ne 0 ] && ALS_ROOT=sudo
    $ALS_ROOT apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $ALS_ROOT apt-get install -y -qq $fehlend
fi

[ "$BUILD" = "--nur-pakete" ] && exit 0

. scripts/zwischenspeicher.sh

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$BUILD"
