#!/usr/bin/env bash
# Links the guide's first program by the README's own link line, from the objects and archives of its
# CMake build (scripts/build-subproject.sh), and checks that it is the same program as CMake's: every
# symbol CMake's link defines, so no object of the framework is left out, a start-up registration that
# no call reaches among them. The x86_64 program then runs its --check. The flags and libraries are
# read from README.md, so that the line the README shows is the line tested. Run by ctest:
#   scripts/link-by-readme.sh BUILD_ROOT TARGET...      (BUILD_ROOT holds subproject-TARGET)
set -euo pipefail
source "$(dirname "$0")/env.sh"
root=$1
shift

# The README's paragraph on linking outside CMake, joined into one line: its backticked span that
# begins with -static holds the line's flags and libraries, in their order.
paragraph=$(awk -v RS= '/A program linked outside CMake/' "$JOV_ROOT/README.md" | tr '\n' ' ')
mapfile -t words < <(grep -o '`-static[^`]*`' <<<"$paragraph" | head -n 1 | tr -d '`' | tr -s ' ' '\n')
if [ "${#words[@]}" = 0 ]; then
    echo "FAILED: README.md shows no link line (a paragraph with \"A program linked outside CMake\")" >&2
    exit 1
fi

# The names of the symbols a program defines, less the sections' own: symbols TARGET EXE. Their
# addresses differ with the order of the link.
symbols() {
    "$1-w64-mingw32-nm" --defined-only "$2" | awk '$NF !~ /^\./ { print $NF }' | sort -u
}

status=0
for target in "$@"; do
    sub="$root/subproject-$target"
    out="$sub/readme-link"
    mkdir -p "$out"
    exe="$out/BookList.exe"
    objects=("$sub/CMakeFiles/BookList.dir/BookList.cpp.obj"
             "$sub/jov/CMakeFiles/JovGuiMain.dir/widgetcore/WinMain.cpp.obj")
    for f in "${objects[@]}" "$sub/BookList.exe"; do
        if [ ! -f "$f" ]; then
            echo "FAILED: $f is missing (scripts/build-subproject.sh $target builds it)" >&2
            exit 1
        fi
    done
    link=("$target-w64-mingw32-g++-posix" -o "$exe" "${objects[@]}"
          -L"$sub/jov" -L"$JOV_CACHE/libpng/$target/lib" "${words[@]}")
    echo "${link[*]}"
    rm -f "$exe"
    if ! messages=$("${link[@]}" 2>&1) || [ -n "$messages" ]; then
        echo "$messages" >&2
        echo "FAILED: the README's line does not link the program for $target without a message" >&2
        status=1
        continue
    fi
    if ! diff <(symbols "$target" "$sub/BookList.exe") <(symbols "$target" "$exe") >"$out/symbols.diff"; then
        echo "FAILED: for $target the README's line links another program than CMake's;" \
             "'<' CMake's link only, '>' the README's only:" >&2
        head -n 40 "$out/symbols.diff" >&2
        missing=$(sed -n 's/^< _*\(Jov[A-Za-z]*Registered\)$/\1/p' "$out/symbols.diff" | tr '\n' ' ')
        [ -z "$missing" ] || echo "start-up registrations left out: $missing" >&2
        status=1
        continue
    fi
    echo "$target: the README's line links the same program as CMake's"
    if [ "$target" = x86_64 ]; then
        # A control that never paints leaves the check waiting: the limit ends it.
        run=0
        timeout 300 "$WINE" "$exe" --check || run=$?
        case $run in
            0)   echo "x86_64: its --check passed" ;;
            124) echo "FAILED: the README's program did not end its --check within 300 s" >&2 ;;
            *)   echo "FAILED: the README's program ended its --check with $run" >&2 ;;
        esac
        [ "$run" = 0 ] || status=1
    fi
done
exit $status
