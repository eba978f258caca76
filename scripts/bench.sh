#!/usr/bin/env bash
# Builds and runs the benchmarks: the framework against its baselines in the same run, under 64-bit
# Wine, then the native Linux floor programs. Arguments name benchmark groups (all when none).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
source "$here/env.sh"

source "$here/xvfb.sh"

"$here/build.sh" x86_64 --target CoreBench
"$WINE" "$JOV_BUILD/x86_64/bench/CoreBench.exe" "$@"

# The drawing library builds its face table from the display's fonts when it starts; so does every
# program that links it.
"$here/build.sh" x86_64 --target DrawBench
"$here/build.sh" x86_64 --target RichTextBench
jov_start_xvfb
trap jov_stop_xvfb EXIT
"$WINE" "$JOV_BUILD/x86_64/bench/DrawBench.exe" "$@"
"$WINE" "$JOV_BUILD/x86_64/bench/RichTextBench.exe" "$@"
# The widget core measures its layout zoom with the display's fonts too.
"$here/build.sh" x86_64 --target WidgetCoreBench
"$WINE" "$JOV_BUILD/x86_64/bench/WidgetCoreBench.exe" "$@"
"$here/build.sh" x86_64 --target WidgetsBench
"$WINE" "$JOV_BUILD/x86_64/bench/WidgetsBench.exe" "$@"
"$here/build.sh" x86_64 --target AppBench
"$WINE" "$JOV_BUILD/x86_64/bench/AppBench.exe" "$@"
jov_stop_xvfb

native="$JOV_BUILD/native"
mkdir -p "$native"
for src in "$JOV_ROOT"/bench/native/*.c; do
    [ -f "$src" ] || continue
    name=$(basename "$src" .c)
    if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "${name%_native}"; then
        continue
    fi
    gcc -O2 -o "$native/$name" "$src"
    echo "$name (native Linux, glibc: the floor on this machine)"
    "$native/$name"
done
