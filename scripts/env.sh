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

# A wine server keeps the desktop its first program made, with that program's display: one still
# running from before (started without a display, or on one since stopped) would take in the
# programs started next and give their windows nothing to draw on. Waiting for it to end lets the
# next program start a server of its own on the current display; the registry files of a prefix are
# also complete only once its server has ended. A server ends a few seconds after its last program:
# one still running after two minutes serves a program that has not ended, which this names.
jov_await_wineserver() {
    timeout 120 /usr/lib/wine/wineserver -w && return 0
    echo "the Wine server of $WINEPREFIX still runs after 120 s: a program started in that prefix has" \
        "not ended (WINEPREFIX=$WINEPREFIX /usr/lib/wine/wineserver -k ends them)" >&2
    return 1
}

# A run of the test command marks every process it starts with JOV_TEST_RUN (its script's pid and start
# time) in the environment. A run that was killed can leave processes running in the checkout's prefix
# (test programs, the Wine server and desktop they keep, its ctest and Xvfb), and the next run would wait
# for that server in vain: jov_end_killed_runs ends every process of the prefix (or of its copy without
# visual styles) that carries the mark of a run no longer running, naming each. Processes of a run still
# running, and programs started otherwise (velmor.sh, a test run by hand), are left alone; so are the
# server and Wine's own programs (C:\windows\...), which end once no other program is left.
jov_start_time() {
    sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f20 || true
}

jov_mark_test_run() {
    JOV_TEST_RUN="$$:$(jov_start_time $$)"
    export JOV_TEST_RUN
}

# Process $1's command line, its arguments joined by spaces; empty once it has ended. A process may
# end while it is looked at: every read here tolerates that.
jov_command_line() {
    tr '\0' ' ' 2>/dev/null <"/proc/$1/cmdline" || true
}

jov_end_killed_runs() {
    local file pid mark left=() running
    for file in $(grep -lzFx -e "WINEPREFIX=$WINEPREFIX" -e "WINEPREFIX=$WINEPREFIX-themes-off" \
                      /proc/[0-9]*/environ 2>/dev/null || true); do
        pid=${file#/proc/}
        pid=${pid%/environ}
        mark=$(sed -zn 's/^JOV_TEST_RUN=//p' "$file" 2>/dev/null | tr -d '\0' || true)
        [ -n "$mark" ] || continue
        [ "$(jov_start_time "${mark%%:*}")" = "${mark#*:}" ] && continue
        case $(readlink "/proc/$pid/exe" 2>/dev/null || true) in */wineserver*) continue ;; esac
        case $(jov_command_line "$pid") in 'C:\windows\'*) continue ;; esac
        left+=("$pid")
    done
    [ ${#left[@]} -gt 0 ] || return 0
    echo "test: a killed test run of this checkout left these processes running in $WINEPREFIX; ending them:"
    for pid in "${left[@]}"; do
        echo "  $pid $(jov_command_line "$pid")"
    done
    kill -KILL "${left[@]}" 2>/dev/null || true
    for _ in $(seq 100); do
        running=()
        for pid in "${left[@]}"; do
            jov_process_runs "$pid" && running+=("$pid")
        done
        [ ${#running[@]} -gt 0 ] || return 0
        sleep 0.1
    done
    echo "test: processes of the killed run still run after 10 s: ${running[*]}" >&2
    return 1
}

# Whether process $1 runs: one that has ended but whose parent has not yet collected it does not.
jov_process_runs() {
    local state
    state=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1 || true)
    [ -n "$state" ] && [ "$state" != Z ]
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

# The README's compile line for a target, one word a line: the compiler and its flags, without the
# source and its -c, with the include folder that the line names `jov` (the framework's folder in the
# guide's layout) made this checkout. It is a backticked span that begins with the target's compiler
# in the paragraph that begins "A program compiled outside CMake"; the scripts that compile by it
# read it there, so that the line the README shows is the line tested. Fails, naming what is
# missing, when the README shows no such line.
jov_readme_compile_line() {
    local target=$1 compiler="$1-w64-mingw32-g++-posix" paragraph words=() out=() i found=0
    paragraph=$(awk -v RS= '/^A program compiled outside CMake/' "$JOV_ROOT/README.md" | tr '\n' ' ')
    read -r -a words < <(grep -o "\`$compiler [^\`]*\`" <<<"$paragraph" | head -n 1 | tr -d '`')
    if [ "${#words[@]}" = 0 ]; then
        echo "README.md shows no compile line for $target (a span \`$compiler ...\` in the paragraph" \
             "that begins \"A program compiled outside CMake\")" >&2
        return 1
    fi
    for ((i = 0; i < ${#words[@]}; i++)); do
        case ${words[i]} in
            -c) i=$((i + 1)); found=$((found | 1)) ;;
            -Ijov) out+=("-I$JOV_ROOT"); found=$((found | 2)) ;;
            -I) if [ "${words[i + 1]:-}" = jov ]; then out+=("-I$JOV_ROOT"); i=$((i + 1)); found=$((found | 2))
                else out+=("${words[i]}"); fi ;;
            *) out+=("${words[i]}") ;;
        esac
    done
    if [ "$found" != 3 ]; then
        echo "README.md's compile line for $target (${words[*]}) names no source after -c or no" \
             "include folder -I jov" >&2
        return 1
    fi
    printf '%s\n' "${out[@]}"
}
