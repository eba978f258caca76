#!/usr/bin/env bash
# Builds and runs the Velmor program: setup, the x86_64 build of velmor.exe, then the program under
# 64-bit Wine in the project's prefix. It shows on the display named by DISPLAY when that display
# answers; otherwise on a private Xvfb, where the script waits for the window, saves a screenshot and
# prints how to look at the program and drive it. The script ends when the program ends (its window
# closed, or Ctrl+C, which ends the program and the private Xvfb by their pids) and returns the
# program's exit code.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/setup.sh"
source "$here/env.sh"
source "$here/xvfb.sh"

"$here/build.sh" x86_64 --target velmor
exe="$JOV_BUILD/x86_64/velmor.exe"

if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "velmor: starting on display $DISPLAY"
    jov_await_wineserver
    status=0
    "$WINE" "$exe" || status=$?
    echo "velmor: the program ended with exit code $status"
    exit $status
fi

jov_start_xvfb
program=
finish() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    jov_stop_xvfb
}
trap finish EXIT
# Ctrl+C ends the program; the script then collects its exit code below and stops the display.
trap 'echo; echo "velmor: interrupted, ending the program"; [ -n "$program" ] && kill "$program" 2>/dev/null' INT TERM

"$WINE" "$exe" &
program=$!
window=
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^Velmor$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "velmor: the window did not appear" >&2
    status=0
    wait "$program" || status=$?
    program=
    exit $(( status == 0 ? 1 : status ))
fi
sleep 0.5
shot="$JOV_BUILD/x86_64/velmor-screen.png"
import -window root -display "$DISPLAY" "$shot"
cat <<TEXT
velmor: the program runs on the private display $DISPLAY (Xvfb pid $JOV_XVFB_PID, program pid $program).
  Screenshot:          $shot
  Another screenshot:  import -window root -display $DISPLAY shot.png
  Drive it (from another shell), for example:
    export DISPLAY=$DISPLAY; w=\$(xdotool search --onlyvisible --name '^Velmor\$' | head -n1)
    xdotool windowfocus \$w; xdotool type Robert; xdotool key Return
    xdotool key alt+F4        (closes the window and ends the program)
  Ctrl+C here ends the program and the display.
TEXT
status=0
wait "$program" || status=$?
# A wait cut short by a signal returns above 128 while the program may still be ending.
while kill -0 "$program" 2>/dev/null; do
    status=0
    wait "$program" || status=$?
done
program=
echo "velmor: the program ended with exit code $status"
exit $status
