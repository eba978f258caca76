#!/usr/bin/env bash
# The i686 build of velmor.exe is the system's own 32-bit program: it must be a 32-bit PE.
#   velmor-i686-pe.sh I686_BUILD_DIR
set -uo pipefail
exe="$1/velmor.exe"
[ -f "$exe" ] || { echo "FAILED: $exe is missing (scripts/build.sh i686 builds it)" >&2; exit 1; }
format=$(i686-w64-mingw32-objdump -f "$exe" | sed -n 's/.*file format \(.*\)/\1/p')
echo "$exe: $format"
[ "$format" = pei-i386 ] || { echo "FAILED: not a 32-bit PE" >&2; exit 1; }
