#!/usr/bin/env bash
# What a killed run of the test command left running: jov_end_killed_runs (scripts/env.sh) ends, naming
# them, the processes of the checkout's prefix or of its copy without visual styles that carry the mark
# of a run no longer running, and leaves alone those of a run still running, those without a mark,
# those of another prefix and Wine's own programs. Sleeping processes with the environment of each
# case stand for them, in a prefix of this check's own (a path nothing else uses; nothing is made there).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/env.sh"

WINEPREFIX=$(mktemp -u /tmp/jov-killed-run-XXXXXX)
export WINEPREFIX
dead="4194305:1"    # above the largest process id Linux gives
live="$$:$(jov_start_time $$)"

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
}
trap cleanup EXIT

declare -A expected named    # pid -> "ended" or "runs"; pid -> its name
# start MARK PREFIX NAME EXPECTED: a process named NAME in that environment (MARK "-" for none).
start() {
    if [ "$1" = - ]; then
        env -u JOV_TEST_RUN WINEPREFIX="$2" bash -c "exec -a '$3' sleep 300" &
    else
        env JOV_TEST_RUN="$1" WINEPREFIX="$2" bash -c "exec -a '$3' sleep 300" &
    fi
    disown $!
    pids+=($!)
    named[$!]=$3
    expected[$!]=$4
}
start "$dead" "$WINEPREFIX" 'Z:\jov\TestProgram.exe' ended
start "$dead" "$WINEPREFIX-themes-off" 'Z:\jov\ThemesOffProgram.exe' ended
start "$dead" "$WINEPREFIX" ctest ended
start "$live" "$WINEPREFIX" 'Z:\jov\RunningProgram.exe' runs
start - "$WINEPREFIX" 'Z:\jov\ByHand.exe' runs
start "$dead" "$WINEPREFIX-other" 'Z:\jov\OtherPrefix.exe' runs
start "$dead" "$WINEPREFIX" 'C:\windows\system32\services.exe' runs

# Each takes its name once its exec is done.
for p in "${pids[@]}"; do
    for _ in $(seq 200); do
        [ "$(jov_command_line "$p")" = "${named[$p]} 300 " ] && break
        sleep 0.05
    done
done

status=0
said=$(jov_end_killed_runs) || { echo "FAILED: jov_end_killed_runs failed" >&2; status=1; }
echo "$said"
for p in "${!expected[@]}"; do
    if jov_process_runs "$p"; then state=runs; else state=ended; fi
    if [ "$state" != "${expected[$p]}" ]; then
        echo "FAILED: process $p ($(jov_command_line "$p")) $state, expected: ${expected[$p]}" >&2
        status=1
    fi
    if [ "${expected[$p]}" = ended ] && ! grep -qF "  $p ${named[$p]} 300" <<<"$said"; then
        echo "FAILED: process $p was not named" >&2
        status=1
    fi
done
[ $status = 0 ] && echo "every process of the killed run was ended and named, and no other"
exit $status
