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
# bench/<library> follow their library, with the shared test support and the benchmark frame.
declare -A may
below=""
for lib in "${libraries[@]}"; do
    below="$below $lib"
    may[$lib]=$below
    may[tests/$lib]="$below tests/$lib tests/support tests/hostile"
    may[bench/$lib]="$below bench/$lib bench"
done
# The drawing library does not reach up into its own plug-in.
may[draw]=" foundation services draw"
may[tests/draw]=" foundation services draw tests/draw tests/support tests/hostile"
may[bench/draw]=" foundation services draw bench/draw bench"
# The test support serves every test program, so it stays on the core; the hostile-input program
# feeds the readers of every library.
may[tests/support]=" foundation services tests/support"
may[tests/hostile]=" ${libraries[*]} tests/support tests/hostile"
may[bench]=" foundation services bench"
may[bench/native]=" bench/native"

# The umbrella header of each library, at the root, counts as a file of the library's top folder.
declare -A umbrella=([Core.h]=services [Draw.h]=draw [WidgetCore.h]=widgetcore)

# row: the row of file $1, the longest folder prefix that has one; empty when none has.
row_of() {
    if [[ $1 != */* ]]; then
        row=${umbrella[$1]-}
        return
    fi
    row=${1%/*}
    while [ -z "${may[$row]+x}" ]; do
        [[ $row == */* ]] || { row=""; return; }
        row=${row%/*}
    done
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

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]+)[">]'
status=0
cd "$root" || exit 1
while IFS= read -r file; do
    file=${file#./}
    dir=.
    [[ $file == */* ]] && dir=${file%/*}
    row_of "$file"
    own=$row
    if [ -z "$own" ]; then
        echo "$file: no row for it in scripts/check-layers.sh"
        status=1
        continue
    fi
    case $file in tests/*) frame=tests ;; bench/*) frame=bench ;; *) frame="" ;; esac
    while IFS=: read -r line text; do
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
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(find . \( -path './build*' -o -path './.*' \) -prune -o -type f \
              \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print | sort)

[ $status -eq 0 ] && echo "layers: every include stays in its own layer or below"
exit $status
