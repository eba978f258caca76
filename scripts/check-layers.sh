#!/usr/bin/env bash
# The layer check: a folder includes only the folders below it. Every #include of a project file is
# resolved as the compiler resolves it (the including file's folder, then tests/ or bench/ for their
# own files, then the project root) and must land in a folder that the table lets the including
# folder use. Each offence is printed with its file, line and the table row, and fails the check; so
# does a source folder that has no row. Folders that do not exist yet have nothing to check.
#   scripts/check-layers.sh [project root]
set -uo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)

# The libraries, lowest first; the PNG plug-in builds on the drawing library.
libraries=(foundation services draw draw/plugin/png richtext widgetcore widgets app)

# folder -> the folders its files may include (itself among them). tests/<library> and
# bench/<library> follow their library: its folders and their tests or benchmarks, with the shared
# test support and the benchmark frame.
declare -A may
add_rows() {
    local lib=$1 uses=$2 tests="" bench="" l
    for l in $uses; do
        tests="$tests tests/$l"
        bench="$bench bench/$l"
    done
    may[$lib]=" $uses"
    may[tests/$lib]=" $uses$tests tests/support tests/hostile"
    # A benchmark may time a reference the tests also check against (libpng called bare, say).
    may[bench/$lib]=" $uses$bench$tests bench"
}
below=""
for lib in "${libraries[@]}"; do
    below="${below:+$below }$lib"
    add_rows "$lib" "$below"
done
# The drawing library does not reach up into its own plug-in; its tests and benchmarks cover the whole
# library, the plug-in included.
add_rows draw "foundation services draw draw/plugin/png"
may[draw]=" foundation services draw"
# The test support serves every test program, so it stays on the core; the hostile-input program
# feeds the readers of every library.
may[tests/support]=" foundation services tests/support"
may[tests/hostile]=" ${libraries[*]} tests/support tests/hostile"
may[bench]=" foundation services bench"
may[bench/native]=" bench/native bench"

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">]'

# The umbrella headers at the root count as files of the highest library they include, so that a
# folder may include the umbrella header of its own library or of one below it.
declare -A rank umbrella
for i in "${!libraries[@]}"; do
    rank[${libraries[$i]}]=$i
done

# row: the row of file $1, the longest folder prefix that has one; empty when none has.
row_of() {
    if [[ $1 != */* ]]; then
        [ -n "${umbrella[$1]+x}" ] || umbrella_row "$1"
        row=${umbrella[$1]}
        return
    fi
    row=${1%/*}
    while [ -z "${may[$row]+x}" ]; do
        [[ $row == */* ]] || { row=""; return; }
        row=${row%/*}
    done
}

umbrella_row() {
    local file=$1 text best=-1
    umbrella[$file]=""
    while IFS= read -r text; do
        [[ $text =~ $include_re ]] || continue
        normalize "${BASH_REMATCH[1]}"
        [ -f "$path" ] || continue
        row_of "$path"
        if [ -n "$row" ] && [ -n "${rank[$row]+x}" ] && [ "${rank[$row]}" -gt "$best" ]; then
            best=${rank[$row]}
        fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file")
    [ "$best" -ge 0 ] && umbrella[$file]=${libraries[$best]}
}

# path: $1 with "." and ".." steps resolved.
normalize() {
    path=$1
    [[ $path == */.* || $path == ./* ]] || return 0
    local IFS=/ part out=()
    for part in $path; do
        case $part in
            ''|.) ;;
            ..) [ ${#out[@]} -gt 0 ] && unset 'out[${#out[@]}-1]' ;;
            *) out+=("$part") ;;
        esac
    done
    path="${out[*]}"
}

status=0
cd "$root" || exit 1
# file_row: the folder, row and frame (tests/ or bench/) of file $1, for the includes that follow.
checked=""
file_row() {
    checked=$1
    dir=.
    [[ $1 == */* ]] && dir=${1%/*}
    row_of "$1"
    own=$row
    case $1 in tests/*) frame=tests ;; bench/*) frame=bench ;; *) frame="" ;; esac
}
# Every file needs a row, whether it includes anything or not.
mapfile -t files < <(find . \( -path './build*' -o -path './.*' \) -prune -o -type f \
                          \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print | sed 's|^\./||' | sort)
for file in "${files[@]}"; do
    row_of "$file"
    [ -n "$row" ] && continue
    echo "$file: no row for it in scripts/check-layers.sh"
    status=1
done
# One grep reads the includes of every file: a grep for each file cost many times the check's own
# work, and ran past ten minutes on a machine kept busy.
while IFS=: read -r file line text; do
    [ "$file" = "$checked" ] || file_row "$file"
    [ -z "$own" ] && continue
    [[ $text =~ $include_re ]] || continue
    name=${BASH_REMATCH[1]}
    target=""
    for base in "$dir" $frame .; do
        normalize "$base/$name"
        [ -f "$path" ] && { target=$path; break; }
    done
    [ -n "$target" ] || continue
    row_of "$target"
    case "${may[$own]} " in
        *" $row "*) ;;
        *)
            echo "$file:$line: $text"
            echo "    $own may include only:${may[$own]}"
            status=1
            ;;
    esac
done < <(grep -nHE '^[[:space:]]*#[[:space:]]*include' -- "${files[@]}")

[ $status -eq 0 ] && echo "layers: every include stays in its own layer or below"
exit $status
