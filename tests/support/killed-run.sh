#!/usr/bin/env bash
# What a killed run of the test command left running: jov_end_killed_runs (scripts/env.sh) ends, naming
# them, the processes of the checkout's prefix or of its copy without visual styles that carry the mark
# of a run no longer running, and leaves alone those of a run still running, those without a mark,
# those of another prefix and Wine's own programs. Sleeping processes with the environment of each
# case stand for them, in a prefix of this check's own (a path nothing else uses; nothing is made there).
# The test command ends them before anything waits for the prefix's server, which they would keep.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/env.sh"

WINEPREFIX=$(mktemp -u /tmp/jov-killed-run-XXXXXX)
export WINEPREFIX
dead="4194305:1"    # above the largest process id Linux gives
live="$$:$(jov_start_time $$)"

pids=()
links=$(mktemp -d /tmp/jov-killed-run-links-XXXXXX)
cleanup() {
    for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
    rm -rf "$links"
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

# Each of the processes given takes its name once its exec is done; a minute leaves a busy machine
# room, and a process still without its name then stops the check, naming it, before anything acts on
# a process that is not yet what it stands for.
await_names() {
    local p
    for p in "$@"; do
        for _ in $(seq 1200); do
            [ "$(jov_command_line "$p")" = "${named[$p]} 300 " ] && continue 2
            sleep 0.05
        done
        echo "FAILED: process $p did not take the name ${named[$p]} within a minute" >&2
        exit 1
    done
}
await_names "${pids[@]}"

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

# The test command runs from a folder of links to the project's scripts whose setup.sh, the first step
# that may wait for the prefix's server, says whether the killed run's process still ran when it
# began, and stops the command there.
mkdir "$links/scripts"
for script in test.sh env.sh test-report.sh; do
    ln -s "$root/scripts/$script" "$links/scripts/$script"
done
cat >"$links/scripts/setup.sh" <<'EOF'
#!/usr/bin/env bash
source "$(dirname "$0")/env.sh"
if jov_process_runs "$JOV_KILLED_RUN_PID"; then
    echo "setup began while the killed run's process ran"
else
    echo "setup began once the killed run's process had ended"
fi
exit 97
EOF
chmod +x "$links/scripts/setup.sh"
start "$dead" "$WINEPREFIX" 'Z:\jov\LeftBehind.exe' ended
left=${pids[-1]}
await_names "$left"
code=0
said=$(JOV_KILLED_RUN_PID=$left WINEPREFIX_JOV=$WINEPREFIX JOV_CACHE=$links/cache bash "$links/scripts/test.sh" 2>&1) ||
    code=$?
echo "$said"
if [ $code != 97 ] || ! grep -qx "setup began once the killed run's process had ended" <<<"$said"; then
    echo "FAILED: the test command did not end the killed run's process before its setup (exit code $code)" >&2
    status=1
else
    echo "the test command ended the killed run's process before its setup"
fi
exit $status
