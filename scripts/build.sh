#!/usr/bin/env bash
# Configures and builds one target: scripts/build.sh x86_64|i686 [cmake --build arguments...]
# The i686 build holds the libraries and the programs: these machines cannot run its tests or
# benchmarks, so it does not build them.
set -euo pipefail
source "$(dirname "$0")/env.sh"
target=$1
shift
dir="$JOV_BUILD/$target"
options=()
[ "$target" = i686 ] && options=(-DJOV_TESTS=OFF -DJOV_BENCH=OFF)
if [ ! -f "$dir/build.ninja" ] || { [ "$target" = i686 ] && ! grep -q '^JOV_TESTS:BOOL=OFF' "$dir/CMakeCache.txt"; }; then
    cmake -S "$JOV_ROOT" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$JOV_ROOT/cmake/mingw-$target.cmake" \
        -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
fi
cmake --build "$dir" "$@"
