#!/usr/bin/env bash
# Builds and runs the benchmarks: the framework against its baselines in the same run, under 64-bit
# Wine on a private Xvfb display, and after the groups that have one the native Linux floor of the
# same work, measured first in the same run. Arguments name benchmark groups (all when none).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
source "$here/env.sh"
source "$here/xvfb.sh"
source "$here/packages.sh"

# The allocators of the heap's native floor serve the benchmarks alone, so the set-up of the build
# and the tests does not install them.
jov_install_packages libmimalloc2.0 libjemalloc2
libs=/usr/lib/x86_64-linux-gnu

programs=(CoreBench DrawBench RichTextBench WidgetCoreBench WidgetsBench AppBench)
# Everything is built before the first measurement, so no compiler runs beside one.
"$here/build.sh" x86_64 --target "${programs[@]}"

wanted() {
    [ $# -eq 1 ] || printf '%s\n' "${@:2}" | grep -qx "$1"
}

# The native floors: each bench/native/GROUP_native.cpp is built with the machine's compiler and run
# now; its lines are printed after the rows of GROUP.
native="$JOV_BUILD/native"
floors="$native/floors"
rm -rf "$floors"
mkdir -p "$floors"
for src in "$JOV_ROOT"/bench/native/*_native.cpp; do
    name=$(basename "$src" .cpp)
    group=${name%_native}
    wanted "$group" "$@" || continue
    g++ -O2 -std=c++17 -I"$JOV_ROOT/bench" -o "$native/$name" "$src"
    if [ "$group" = heap ]; then
        # The same patterns through glibc's malloc and, preloaded, Debian's mimalloc and jemalloc;
        # the program names the allocator it found, so a preload that failed cannot pass as another.
        "$native/$name" >"$floors/glibc"
        LD_PRELOAD="$libs/libmimalloc.so.2" "$native/$name" >"$floors/mimalloc"
        LD_PRELOAD="$libs/libjemalloc.so.2" "$native/$name" >"$floors/jemalloc"
        for a in glibc mimalloc jemalloc; do
            found=$(head -n1 "$floors/$a")
            [ "$found" = "allocator $a" ] || { echo "bench: the $a floor ran with: $found" >&2; exit 1; }
        done
        {
            printf '  %-48s %12s %12s %12s\n' "native floor, g++ -O2, ns per pair" glibc mimalloc jemalloc
            paste <(tail -n +2 "$floors/glibc") <(tail -n +2 "$floors/mimalloc") <(tail -n +2 "$floors/jemalloc") |
                awk -F'\t' '{ printf "  %-48s %9s ns %9s ns %9s ns\n", $1, $2, $4, $6 }'
        } >"$floors/$group.txt"
    else
        "$native/$name" >"$floors/$group.txt"
    fi
done

# Runs a benchmark program and prints each group's native floor after the group's rows: a group
# starts with its name on a line of its own, its rows are indented.
run() {
    "$WINE" "$JOV_BUILD/x86_64/bench/$1.exe" "${@:2}" | tr -d '\r' | awk -v floors="$floors" '
        function floor(   line, file) {
            if (group == "")
                return
            file = floors "/" group ".txt"
            while ((getline line < file) > 0)
                print line
            close(file)
        }
        /^[^ ]/ { floor(); group = $0 }
        { print; fflush() }
        END { floor() }'
}

# Every program runs on the display, the first one too: a program started without it would make
# the wine server's desktop without a display, and the later ones would join that desktop and time
# windows that are never drawn. The drawing library reads the display's fonts when it starts.
jov_start_xvfb
trap jov_stop_xvfb EXIT
for program in "${programs[@]}"; do
    run "$program" "$@"
done
# The desktop's own process leaves a few seconds after the last program; the display goes after it.
jov_await_wineserver
