#!/usr/bin/env bash
# Checks that every file GUIDE.md quotes is quoted as it is: the fenced block that follows a line
# "<!-- path -->" must equal the file at that path, so the guide shows the program the test run
# builds. Run by ctest: scripts/check-guide.sh [project root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
guide="$root/GUIDE.md"
# Marks of snippets ("<!-- snippet NAME -->") name no file: scripts/compile-guide-snippets.sh compiles those.
paths=$(sed -n '/^<!-- snippet /d; s/^<!-- \(.*\) -->$/\1/p' "$guide")
if [ -z "$paths" ]; then
    echo "check-guide: GUIDE.md quotes no file" >&2
    exit 1
fi
status=0
for path in $paths; do
    # The lines between the fence that opens after the mark and the fence that closes it.
    quoted=$(awk -v mark="<!-- $path -->" '
        $0 == mark { found = 1; next }
        found == 1 && /^```/ { found = 2; next }
        found == 2 && /^```/ { exit }
        found == 2 { print }' "$guide")
    if ! diff -u <(printf '%s\n' "$quoted") "$root/$path" >&2; then
        echo "check-guide: the copy of $path in GUIDE.md differs from the file (diff above)" >&2
        status=1
    fi
done
exit $status
