#!/usr/bin/env bash
# Builds the program of tests/widgets/subproject, which takes the framework in with add_subdirectory
# as a program of its own would, for one target: scripts/build-subproject.sh x86_64|i686
# Its build folder lies beside the target's own, at the same depth, so the compiler cache serves the
# framework's objects from the main build. The framework's targets build with warnings as errors
# (JOV_WERROR), the program with its own flags; a warning anywhere in the output stops the script.
set -euo pipefail
source "$(dirname "$0")/env.sh"
target=$1
dir="$JOV_BUILD/subproject-$target"
options=(-DJOV_WERROR=ON)
if [ ! -f "$dir/build.ninja" ] || ! jov_cache_has "$dir" "${options[@]}"; then
    cmake -S "$JOV_ROOT/tests/widgets/subproject" -B "$dir" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$JOV_ROOT/cmake/mingw-$target.cmake" -DCMAKE_BUILD_TYPE=Release \
        "${options[@]}" >/dev/null
fi
jov_build_without_warnings cmake --build "$dir" --target BookList
