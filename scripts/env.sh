# Paths shared by the scripts; sourced, not run.
# The cache keeps what is expensive and unchanging (libpng, the Wine prefix, ccache) outside the checkout.
JOV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOV_CACHE=${JOV_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/jov}
WINE=/usr/lib/wine/wine64
WINEARCH=win64
# One prefix per checkout: a prefix has one wineserver, which keeps one desktop (focus, pointer, the
# clipboard), so test runs of two checkouts at once would steal each other's input. The prefix is
# named after the checkout's real path, so a program's tree that links the checkout in (as `jov`)
# runs in the prefix the checkout's setup made; a copy of the checkout is another checkout.
WINEPREFIX=${WINEPREFIX_JOV:-$JOV_CACHE/wineprefix-$(printf '%s' "$(cd "$JOV_ROOT" && pwd -P)" | md5sum | cut -c1-8)}
WINEDEBUG=-all
CCACHE_DIR=${CCACHE_DIR:-$JOV_CACHE/ccache}
# Paths below the checkout are hashed relative to it, so another clone of the same sources hits the cache.
CCACHE_BASEDIR=${CCACHE_BASEDIR:-$JOV_ROOT}
JOV_BUILD=${JOV_BUILD:-$JOV_ROOT/build}
export JOV_ROOT JOV_BUILD JOV_CACHE WINE WINEARCH WINEPREFIX WINEDEBUG CCACHE_DIR CCACHE_BASEDIR
mkdir -p "$JOV_CACHE"

# Whether the CMake cache of a build folder holds every -DNAME=ON|OFF option given.
jov_cache_has() {
    local dir=$1 option
    shift
    for option in "$@"; do
        option=${option#-D}
        grep -q "^${option%%=*}:BOOL=${option#*=}\$" "$dir/CMakeCache.txt" 2>/dev/null || return 1
    done
}

# Runs a build command, its output shown as it comes, and fails when that output holds a warning:
# the compiler's own are errors already under JOV_WERROR; this also stops the linker's and those of a
# program's own targets, whose flags are its own.
jov_build_without_warnings() {
    local log status=0
    log=$(mktemp)
    "$@" 2>&1 | tee "$log" || status=$?
    if [ "$status" = 0 ] && grep -q "warning:" "$log"; then
        echo "the build printed warnings (above); the framework builds without any" >&2
        status=1
    fi
    rm -f "$log"
    return "$status"
}
