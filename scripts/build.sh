#!/usr/bin/env bash
# Configures and builds one target: scripts/build.sh x86_64|i686 [cmake --build arguments...]
set -euo pipefail
source "$(dirname "$0")/env.sh"
target=$1
shift
dir="$JOV_BUILD/$target"
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$JOV_ROOT" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$JOV_ROOT/cmake/mingw-$target.cmake" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$dir" "$@"
