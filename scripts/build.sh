#!/usr/bin/env bash
# Configures and builds one target: scripts/build.sh x86_64|i686 [cmake --build arguments...]
# The i686 build holds the libraries and the programs: these machines cannot run its tests or
# benchmarks, so it does not build them. Warnings fail the build: the compiler's are errors
# (JOV_WERROR), and any other warning in the output stops the script.
set -euo pipefail
source "$(dirname "$0")/env.sh"
target=$1
shift
dir="$JOV_BUILD/$target"
options=(-DJOV_WERROR=ON)
[ "$target" = i686 ] && options+=(-DJOV_TESTS=OFF -DJOV_BENCH=OFF)
if [ ! -f "$dir/build.ninja" ] || ! jov_cache_has "$dir" "${options[@]}"; then
    cmake -S "$JOV_ROOT" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$JOV_ROOT/cmake/mingw-$target.cmake" \
        -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
fi
jov_build_without_warnings cmake --build "$dir" "$@"
