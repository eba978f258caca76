# Paths shared by the scripts; sourced, not run.
# The cache keeps what is expensive and unchanging (libpng, the Wine prefix, ccache) outside the checkout.
JOV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOV_CACHE=${JOV_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/jov}
WINE=/usr/lib/wine/wine64
WINEARCH=win64
# One prefix per checkout: a prefix has one wineserver, which keeps one desktop (focus, pointer, the
# clipboard), so test runs of two checkouts at once would steal each other's input.
WINEPREFIX=${WINEPREFIX_JOV:-$JOV_CACHE/wineprefix-$(printf '%s' "$JOV_ROOT" | md5sum | cut -c1-8)}
WINEDEBUG=-all
CCACHE_DIR=${CCACHE_DIR:-$JOV_CACHE/ccache}
# Paths below the checkout are hashed relative to it, so another clone of the same sources hits the cache.
CCACHE_BASEDIR=${CCACHE_BASEDIR:-$JOV_ROOT}
JOV_BUILD=${JOV_BUILD:-$JOV_ROOT/build}
export JOV_ROOT JOV_BUILD JOV_CACHE WINE WINEARCH WINEPREFIX WINEDEBUG CCACHE_DIR CCACHE_BASEDIR
mkdir -p "$JOV_CACHE"
