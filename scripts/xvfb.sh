# Starts and stops a private Xvfb display for tests that open windows; sourced, not run.
# jov_start_xvfb exports DISPLAY; jov_stop_xvfb stops that Xvfb by its own pid.
jov_start_xvfb() {
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    JOV_XVFB_PID=$!
    for _ in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.1
    done
    export DISPLAY=":$n"
}

jov_stop_xvfb() {
    if [ -n "${JOV_XVFB_PID:-}" ]; then
        kill "$JOV_XVFB_PID" 2>/dev/null || true
        wait "$JOV_XVFB_PID" 2>/dev/null || true
        JOV_XVFB_PID=
    fi
}
