#!/usr/bin/env bash
# The Velmor program end to end, as a person meets it: the real x86_64 velmor.exe under Wine on the
# test run's display, driven by real X input (xdotool). Each code the program shows is read back from
# the screen and compared pixel for pixel with what a window built from the program's own sources
# (VelmorShot.exe) paints for the expected code; the same capture must differ from that window's
# picture of a wrong code and of an empty result, so the comparison can tell codes apart.
#   velmor-end-to-end.sh BUILD_DIR   (the x86_64 build folder)
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/env.sh"
build=$(cd "${1:-$JOV_BUILD/x86_64}" && pwd)
velmor="$build/velmor.exe"
helper="$build/tests/VelmorShot.exe"
out="$build/velmor-end-to-end"
rm -rf "$out"
mkdir -p "$out"

name=Lloyd     # coded L430
more=s         # Lloyds: L432
code1=L430
code2=L432
wrong=L431

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no display: run under the test script's Xvfb"

# window: the visible window titled "Velmor" of process $1, waited for up to 20 s.
find_window() {
    window=
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --name '^Velmor$' 2>/dev/null | head -n1)
        [ -n "$window" ] && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Waits up to 10 s for process $1 to end; status: its exit code.
wait_end() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && return 1
    status=0
    wait "$1" || status=$?
    return 0
}

close_window() {
    xdotool windowfocus "$window" 2>/dev/null
    sleep 0.2
    xdotool key alt+F4
}

shots=0
# crop FILE: the result label of $window cut from a new screenshot, which is kept.
crop() {
    shots=$((shots + 1))
    local shot="$out/screen-$shots.png"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    import -window root -display "$DISPLAY" "$shot"
    convert "$shot" -crop "${lw}x${lh}+$((X + cx + lx))+$((Y + cy + ly))" +repage "$1"
    last_shot=$shot
}

# Number of pixels that differ between two pictures.
differ() {
    compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# Renders the reference picture of code $1 into $out/ref-$1.png (ref-empty.png for "").
reference() {
    local file="$out/ref-${1:-empty}.png" text="$out/helper-${1:-empty}.txt"
    "$WINE" "$helper" "$1" >"$text" 2>"$out/helper-${1:-empty}.err" &
    local pid=$!
    pids+=("$pid")
    find_window "$pid" || fail "the reference window for '$1' did not appear"
    for _ in $(seq 50); do
        grep -q '^name ' "$text" && break
        sleep 0.1
    done
    # The console under Wine ends lines with CR LF.
    read -r _ cx cy < <(tr -d '\r' <"$text" | grep '^client ')
    read -r _ lx ly lw lh < <(tr -d '\r' <"$text" | grep '^soundexcode ')
    read -r _ bx by bw bh < <(tr -d '\r' <"$text" | grep '^computebutton ')
    read -r _ nx ny nw nh < <(tr -d '\r' <"$text" | grep '^name ')
    [ -n "${lw:-}" ] && [ -n "${bw:-}" ] && [ -n "${nw:-}" ] || fail "the reference window printed no geometry: $(cat "$text")"
    sleep 1
    crop "$file"
    close_window
    wait_end "$pid" || fail "the reference window for '$1' did not close"
}

# Waits up to 5 s for the program's result label to look like the reference of code $1, then checks.
expect_code() {
    local code=$1 ref="$out/ref-${1:-empty}.png" now= d=
    for _ in $(seq 25); do
        now="$out/velmor-$((shots + 1)).png"
        crop "$now"
        d=$(differ "$now" "$ref")
        [ "$d" = 0 ] && break
        sleep 0.2
    done
    echo "check: the result shows '$code' ($d pixels differ; screenshot $last_shot)"
    [ "$d" = 0 ] || fail "velmor.exe does not show '$code' ($d pixels differ from $ref; see $last_shot)"
    shift
    local other
    for other in "$@"; do
        d=$(differ "$now" "$out/ref-${other:-empty}.png")
        [ "$d" != 0 ] || fail "the capture of '$code' equals the picture of '$other': the check cannot tell them apart"
    done
}

for code in "$code1" "$code2" "$wrong" ""; do
    reference "$code"
done

"$WINE" "$velmor" &
program=$!
pids+=("$program")
find_window "$program" || fail "the Velmor window did not appear"
sleep 1
xdotool windowfocus "$window"
sleep 0.3

xdotool type --delay 60 "$name"
xdotool key Return
expect_code "$code1" "$wrong" ""

xdotool type --delay 60 "$more"
expect_code "" "$code1"

eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + cx + bx + bw / 2)) $((Y + cy + by + bh / 2)) click 1
expect_code "$code2" "$code1" "$wrong" ""

# The name field's context menu by a real right click, its entries chosen by keys: the arrows start
# from no entry, Up wraps to the last one ("Select all"), Down twice reaches "Cut" past "Undo" and a
# separator, four times "Paste". Cutting the name clears the result; pasting it back and Enter code it.
field_menu() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + cx + nx + nw / 2)) $((Y + cy + ny + nh / 2)) click 3
    sleep 0.6
    xdotool key "$@" Return
    sleep 0.4
}
field_menu Up
field_menu Down Down
expect_code "" "$code2"
field_menu Down Down Down Down
xdotool key Return
expect_code "$code2" "$code1" "$wrong" ""

close_window
wait_end "$program" || fail "velmor.exe did not end within 10 s of Alt+F4"
[ "$status" = 0 ] || fail "velmor.exe ended with exit code $status"
echo "velmor.exe ended with exit code 0; screenshots in $out"
