#!/usr/bin/env bash
# Runs a Windows program (the arguments) in a copy of the test prefix whose visual styles are off:
# ThemeActive "0" under the ThemeManager key, with which uxtheme reports no theme and no class opens.
# The copy is made from the test prefix once and kept beside it in the cache; JOV_THEMES_OFF=1 tells
# the program where it runs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/env.sh"
"$here/wine-prefix.sh"

off="$WINEPREFIX-themes-off"
stamp="$off/.jov-themes-off-1"
if [ ! -f "$stamp" ] || [ "$WINEPREFIX/.jov-ready-3" -nt "$stamp" ]; then
    echo "setup: creating the prefix without visual styles in $off"
    # The registry files are complete only once the prefix's server has written them and ended.
    jov_await_wineserver
    rm -rf "$off"
    cp -a "$WINEPREFIX" "$off"
    reg="$JOV_CACHE/jov-themes-off.reg"
    cat > "$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager]
"ThemeActive"="0"
REG
    WINEPREFIX="$off" "$WINE" regedit "Z:${reg//\//\\}" >/dev/null 2>&1
    WINEPREFIX="$off" jov_await_wineserver
    touch "$stamp"
fi
# A server of the copy still running from an earlier run would keep that run's display.
WINEPREFIX="$off" jov_await_wineserver
# The test's limit (JOV_TEST_LIMIT_SECONDS, from ctest) counts this script's time too: the program
# gets what is left of it, so that its waits still end before ctest ends the test.
if [ -n "${JOV_TEST_LIMIT_SECONDS:-}" ]; then
    export JOV_TEST_LIMIT_SECONDS=$((JOV_TEST_LIMIT_SECONDS - SECONDS))
fi
status=0
JOV_THEMES_OFF=1 WINEPREFIX="$off" "$WINE" "$@" || status=$?
WINEPREFIX="$off" jov_await_wineserver || status=1
exit $status
