#!/usr/bin/env bash
# Builds the guide's first program by the README's own lines: compiles its source by the compile line
# and links that object by the link line, with the framework's archives and objects of its CMake build
# (scripts/build-subproject.sh). The link line also links CMake's object of the program, which must
# give the same program as CMake's link: every symbol CMake's link defines, so no object of the
# framework is left out, a start-up registration that no call reaches among them. The x86_64 program
# built wholly by the README's lines then runs its --check. The targets are built at once. The compile
# line, the flags and the libraries are read from README.md, so that the lines the README shows are
# the lines tested. Run by ctest:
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

# Runs a build step and fails, showing what it printed, when it fails or prints anything at all.
quietly() {
    local messages
    if ! messages=$("$@" 2>&1) || [ -n "$messages" ]; then
        [ -z "$messages" ] || echo "$messages" >&2
        return 1
    fi
}

# The compiler cache goes in front of the compile line when the machine has it, as it does in the CMake
# build: the line compiled by is the same.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(ccache)
fi

# Links the program's object OBJECT and the framework's WinMain into EXE by the README's link line,
# for $target from the folder $sub: link_by_readme OBJECT EXE
link_by_readme() {
    local link=("$target-w64-mingw32-g++-posix" -o "$2" "$1"
                "$sub/jov/CMakeFiles/JovGuiMain.dir/widgetcore/WinMain.cpp.obj"
                -L"$sub/jov" -L"$JOV_CACHE/libpng/$target/lib" "${words[@]}")
    echo "${link[*]}"
    rm -f "$2"
    quietly "${link[@]}"
}

# Builds and checks the program for one target: check_target TARGET; fails when any step does.
check_target() {
    local target=$1 sub="$root/subproject-$1" line compile run
    local out="$sub/readme-link" cmakeObject="$sub/CMakeFiles/BookList.dir/BookList.cpp.obj"
    local f
    for f in "$cmakeObject" "$sub/jov/CMakeFiles/JovGuiMain.dir/widgetcore/WinMain.cpp.obj" \
             "$sub/BookList.exe"; do
        if [ ! -f "$f" ]; then
            echo "FAILED: $f is missing (scripts/build-subproject.sh $target builds it)" >&2
            return 1
        fi
    done
    line=$(jov_readme_compile_line "$target") || return 1
    mapfile -t compile <<<"$line"
    echo "${compile[*]} -c BookList.cpp"
    rm -f "$out/BookList.o"
    if ! quietly "${launcher[@]}" "${compile[@]}" -c "$JOV_ROOT/tests/widgets/subproject/BookList.cpp" \
            -o "$out/BookList.o"; then
        echo "FAILED: the README's compile line does not compile the program for $target without a message" >&2
        return 1
    fi

    # The program built wholly by the README's lines, and CMake's object linked by the same line.
    if ! link_by_readme "$out/BookList.o" "$out/BookList.exe" ||
       ! link_by_readme "$cmakeObject" "$out/BookList-cmake-object.exe"; then
        echo "FAILED: the README's line does not link the program for $target without a message" >&2
        return 1
    fi
    if ! diff <(symbols "$target" "$sub/BookList.exe") <(symbols "$target" "$out/BookList-cmake-object.exe") \
            >"$out/symbols.diff"; then
        echo "FAILED: for $target the README's line links another program than CMake's;" \
             "'<' CMake's link only, '>' the README's only:" >&2
        head -n 40 "$out/symbols.diff" >&2
        missing=$(sed -n 's/^< _*\(Jov[A-Za-z]*Registered\)$/\1/p' "$out/symbols.diff" | tr '\n' ' ')
        [ -z "$missing" ] || echo "start-up registrations left out: $missing" >&2
        return 1
    fi
    echo "$target: the README's lines build the program, and link the same program as CMake's"
    [ "$target" = x86_64 ] || return 0
    # A control that never paints leaves the check waiting: the limit ends it.
    run=0
    timeout 300 "$WINE" "$out/BookList.exe" --check || run=$?
    case $run in
        0)   echo "x86_64: its --check passed" ;;
        124) echo "FAILED: the README's program did not end its --check within 300 s" >&2 ;;
        *)   echo "FAILED: the README's program ended its --check with $run" >&2 ;;
    esac
    [ "$run" = 0 ]
}

# The targets at once, each into a log of its own, shown in their order.
pids=()
for target in "$@"; do
    mkdir -p "$root/subproject-$target/readme-link"
    check_target "$target" >"$root/subproject-$target/readme-link/log" 2>&1 &
    pids+=($!)
done
status=0
i=0
for target in "$@"; do
    wait "${pids[$i]}" || status=1
    cat "$root/subproject-$target/readme-link/log"
    i=$((i + 1))
done
exit $status
