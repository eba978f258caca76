#!/usr/bin/env bash
# Creates the 64-bit Wine prefix the tests, benchmarks and the program run in: Wine's own fonts
# copied in, the common face names mapped to the Liberation fonts, and the window manager
# setting that makes hiding windows fast without a window manager; a crashing program ends at once
# instead of starting the Wine debugger (an empty debugger command; tests crash programs on purpose).
set -euo pipefail
source "$(dirname "$0")/env.sh"

# The stamp names the version of these settings: a change here makes older prefixes be made anew.
stamp="$WINEPREFIX/.jov-ready-3"
[ -f "$stamp" ] && exit 0

# Wine's first start on a freshly installed machine has once ended with an error and no prefix
# made: the start is tried once more from nothing, and a second failure shows what Wine said.
log="$WINEPREFIX.boot.log"
for attempt in 1 2; do
    echo "setup: creating the Wine prefix in $WINEPREFIX"
    /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    status=0
    { "$WINE" wineboot -i && jov_await_wineserver; } >"$log" 2>&1 || status=$?
    [ "$status" = 0 ] && break
    echo "setup: Wine's first start ended with $status:" >&2
    cat "$log" >&2
    [ "$attempt" = 2 ] && exit "$status"
done

fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
for f in tahoma.ttf tahomabd.ttf symbol.ttf wingding.ttf marlett.ttf ms_sans_serif.ttf; do
    src=$(find /usr/share/wine /usr/share/fonts -name "$f" 2>/dev/null | head -n 1)
    [ -n "$src" ] && cp "$src" "$fonts/"
done

reg="$JOV_CACHE/jov-prefix.reg"
cat > "$reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\AeDebug]
"Debugger"=""
REG
"$WINE" regedit "Z:${reg//\//\\}" >/dev/null 2>&1
jov_await_wineserver
touch "$stamp"
