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

# Every wait below ends as soon as what it waits for happens; this limit (in tenths of a second) only
# ends one that waits in vain, so it leaves room for a machine kept busy.
limit=600

# window: the visible window titled "Velmor" of process $1, waited for.
find_window() {
    window=
    for _ in $(seq $limit); do
        window=$(xdotool search --onlyvisible --name '^Velmor$' 2>/dev/null | head -n1)
        [ -n "$window" ] && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Waits until process $1 shows $2 windows.
shown_windows() {
    for _ in $(seq $limit); do
        [ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# Waits for process $1 to end; status: its exit code.
wait_end() {
    for _ in $(seq $limit); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && return 1
    status=0
    wait "$1" || status=$?
    return 0
}

# Gives $window the keyboard and waits until the X server says it has it: the keys typed after that
# come to the program after the focus change.
focus_window() {
    for _ in $(seq $limit); do
        xdotool windowfocus "$window" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && return 0
        sleep 0.1
    done
    return 1
}

close_window() {
    focus_window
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

# crop_shown FILE OWN: as crop, once the result label shows on the screen as it lies in OWN, the
# client area as the window painted it: its pixels have reached the X server.
crop_shown() {
    local own="$out/own-label.png"
    convert "$2" -alpha off -crop "${lw}x${lh}+${lx}+${ly}" +repage "$own" || return 1
    for _ in $(seq $limit); do
        crop "$1"
        [ "$(differ "$1" "$own")" = 0 ] && return 0
        sleep 0.1
    done
    return 1
}

# Renders the reference picture of code $1 into $out/ref-$1.png (ref-empty.png for "").
reference() {
    local file="$out/ref-${1:-empty}.png" text="$out/helper-${1:-empty}.txt" own="$out/own-${1:-empty}.png"
    "$WINE" "$helper" "$1" "Z:$own" >"$text" 2>"$out/helper-${1:-empty}.err" &
    local pid=$!
    pids+=("$pid")
    find_window "$pid" || fail "the reference window for '$1' did not appear"
    for _ in $(seq $limit); do
        grep -q '^name ' "$text" && break
        sleep 0.1
    done
    # The console under Wine ends lines with CR LF.
    read -r _ cx cy < <(tr -d '\r' <"$text" | grep '^client ')
    read -r _ lx ly lw lh < <(tr -d '\r' <"$text" | grep '^soundexcode ')
    read -r _ bx by bw bh < <(tr -d '\r' <"$text" | grep '^computebutton ')
    read -r _ nx ny nw nh < <(tr -d '\r' <"$text" | grep '^name ')
    [ -n "${lw:-}" ] && [ -n "${bw:-}" ] && [ -n "${nw:-}" ] || fail "the reference window printed no geometry: $(cat "$text")"
    for _ in $(seq $limit); do
        grep -q '^painted' "$text" && break
        sleep 0.1
    done
    grep -q '^painted' "$text" || fail "the reference window for '$1' did not paint"
    [ -f "$own" ] || fail "the reference window for '$1' wrote no picture of itself: $(cat "$text")"
    crop_shown "$file" "$own" || fail "the screen does not show the reference window for '$1' as it painted itself"
    close_window
    wait_end "$pid" || fail "the reference window for '$1' did not close"
}

# Waits for the program's result label to look like the reference of code $1, then checks.
expect_code() {
    local code=$1 ref="$out/ref-${1:-empty}.png" now= d=
    for _ in $(seq $((limit / 2))); do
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
focus_window || fail "the Velmor window did not take the keyboard"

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
# The menu is a window of the program's own: the keys go out once it shows, and the next step waits
# until it has gone.
field_menu() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + cx + nx + nw / 2)) $((Y + cy + ny + nh / 2)) click 3
    shown_windows "$program" 2 || fail "the name field's menu did not open"
    xdotool key "$@" Return
    shown_windows "$program" 1 || fail "the name field's menu did not close"
}
field_menu Up
field_menu Down Down
expect_code "" "$code2"
field_menu Down Down Down Down
xdotool key Return
expect_code "$code2" "$code1" "$wrong" ""

close_window
wait_end "$program" || fail "velmor.exe did not end within $((limit / 10)) s of Alt+F4"
[ "$status" = 0 ] || fail "velmor.exe ended with exit code $status"
echo "velmor.exe ended with exit code 0; screenshots in $out"
