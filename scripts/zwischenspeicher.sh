# shellcheck shell=sh
# Sourced by the build scripts: compile through ccache when it is there.
# The cache is keyed on paths relative to the checkout, so a fresh clone in
# another folder (as CI makes) reuses what an earlier build compiled; a
# machine without ccache builds as before.
if command -v ccache >/dev/null 2>&1; then
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)}
    CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
    export CCACHE_BASEDIR CCACHE_NOHASHDIR
fi
