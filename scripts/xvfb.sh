# Starts and stops a private Xvfb display for the Wine programs that open windows; sourced, after
# env.sh, not run. jov_start_xvfb exports DISPLAY; jov_stop_xvfb stops that Xvfb by its own pid.
jov_start_xvfb() {
    local n=90
    for _ in $(seq 20); do
        while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
        # -noreset keeps the root window's properties when the last client leaves.
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        JOV_XVFB_PID=$!
        export DISPLAY=":$n"
        if jov_set_x_resources "$n"; then
            jov_await_wineserver || { jov_stop_xvfb; return 1; }
            return 0
        fi
        # Another run took the same number at the same moment: try the next one.
        jov_stop_xvfb
        n=$((n + 1))
    done
    echo "xvfb: no display could be started" >&2
    return 1
}

# Wine asks for the X defaults on every font selection, and with no resource database on the root
# window the X library builds one anew on each call (reading files and the environment): in the
# text benchmarks that cost more than the drawing. One resource gives it a database. Xft.dpi is one
# Wine does not read for drawing text; the antialiasing, sub-pixel and hinting resources would
# change the pixels. False when this Xvfb did not come up as display $1 (the lock file names the
# server that holds the number).
jov_set_x_resources() {
    for _ in $(seq 100); do
        if xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi: 96' 2>/dev/null; then
            [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$1-lock")" = "$JOV_XVFB_PID" ]
            return
        fi
        kill -0 "$JOV_XVFB_PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Stops the Xvfb by its pid; one that has not ended ten seconds after being asked to is killed.
jov_stop_xvfb() {
    if [ -n "${JOV_XVFB_PID:-}" ]; then
        kill "$JOV_XVFB_PID" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$JOV_XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$JOV_XVFB_PID" 2>/dev/null || true
        wait "$JOV_XVFB_PID" 2>/dev/null || true
        JOV_XVFB_PID=
    fi
}
