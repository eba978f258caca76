#!/usr/bin/env bash
# Compiles every C++ snippet of GUIDE.md for both targets, so that the guide shows code that compiles.
# Each ```cpp block that quotes no file ("<!-- path -->", scripts/check-guide.sh) follows a line
# "<!-- snippet NAME -->"; the block is written to NAME.inc in OUT, led by a #line that points the
# compiler's messages at GUIDE.md. tests/widgets/subproject/GuideSnippets.cpp includes each NAME.inc
# once, where the guide places it (in a class, in a function), among the members the snippets use,
# and is compiled by the README's compile line with the warnings a program turns on, any warning
# failing. Run by ctest: scripts/compile-guide-snippets.sh OUT
set -euo pipefail
source "$(dirname "$0")/env.sh"
out=$1
guide="$JOV_ROOT/GUIDE.md"
harness="$JOV_ROOT/tests/widgets/subproject/GuideSnippets.cpp"
mkdir -p "$out"

# Writes each snippet and prints its name; a ```cpp block with neither mark fails.
awk -v out="$out" -v guide="$guide" '
    /^```cpp$/ {
        if (prev ~ /^<!-- snippet [A-Za-z0-9-]+ -->$/) {
            name = prev
            sub(/^<!-- snippet /, "", name)
            sub(/ -->$/, "", name)
            if (name in seen) {
                printf "GUIDE.md:%d: a second snippet named %s\n", NR, name > "/dev/stderr"
                bad = 1
            }
            seen[name] = 1
            file = out "/" name ".inc.new"
            printf "#line %d \"%s\"\n", NR + 1, guide > file
            print name
            inside = 1
        }
        else if (prev ~ /^<!-- .* -->$/)
            quoted = 1
        else {
            printf "GUIDE.md:%d: a ```cpp block without a line \"<!-- snippet NAME -->\" before it\n", NR > "/dev/stderr"
            bad = 1
        }
        prev = $0
        next
    }
    /^```$/ && (inside || quoted) {
        if (inside)
            close(file)
        inside = quoted = 0
        prev = $0
        next
    }
    inside { print > file }
    { prev = $0 }
    END { exit bad }' "$guide" >"$out/names"
# A snippet replaces its file only when it changed: the compiler cache takes an include file written
# a moment before the compile for one that may still be changing, and compiles again.
while read -r name; do
    if cmp -s "$out/$name.inc.new" "$out/$name.inc"; then
        rm "$out/$name.inc.new"
    else
        mv "$out/$name.inc.new" "$out/$name.inc"
    fi
done <"$out/names"

# The harness includes every snippet once, and no other.
status=0
included=$(sed -n 's/^#include "\([A-Za-z0-9-]*\)\.inc"$/\1/p' "$harness" | sort)
if [ "$(sort "$out/names")" != "$included" ]; then
    echo "compile-guide-snippets: the snippets of GUIDE.md and the includes of $harness differ" \
         "('<' a snippet no line includes, '>' an include of no snippet, or one included twice):" >&2
    diff <(sort "$out/names") <(printf '%s\n' "$included") >&2 || true
    status=1
fi

# Both targets at once, each by the README's line; the compiler cache serves an unchanged guide.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(ccache)
fi
targets=(x86_64 i686)
pids=()
for target in "${targets[@]}"; do
    line=$(jov_readme_compile_line "$target") || exit 1
    mapfile -t compile <<<"$line"
    "${launcher[@]}" "${compile[@]}" -Wall -Wextra -Werror -I"$out" -c "$harness" \
        -o "$out/GuideSnippets-$target.o" >"$out/$target.log" 2>&1 &
    pids+=($!)
done
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if ! wait "${pids[$i]}" || [ -s "$out/$target.log" ]; then
        cat "$out/$target.log" >&2
        echo "compile-guide-snippets: the guide's snippets do not compile for $target without a message" >&2
        status=1
    fi
done
[ "$status" != 0 ] || echo "the guide's $(wc -l <"$out/names") snippets compile for x86_64 and i686"
exit $status
