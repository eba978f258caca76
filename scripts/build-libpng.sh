#!/usr/bin/env bash
# Builds libpng for both Windows targets from Debian's patched source package, into the cache, and keeps
# the source's test images (PngSuite and the test files, crashers among them) in the cache for the
# PNG tests. Only what is missing is made again: a target whose library is there is not rebuilt.
set -euo pipefail
source "$(dirname "$0")/env.sh"

testdata="$JOV_CACHE/libpng/testdata"
targets=()
for t in x86_64 i686; do
    [ -f "$JOV_CACHE/libpng/$t/lib/libpng16.a" ] || targets+=("$t")
done
need_data=0
[ -d "$testdata/pngsuite" ] && [ -d "$testdata/testpngs" ] || need_data=1
[ ${#targets[@]} = 0 ] && [ $need_data = 0 ] && exit 0

# Source entries for the same suites as the machine's binary entries.
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q Sources; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            > /etc/apt/sources.list.d/jov-deb-src.sources
    else
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > /etc/apt/sources.list.d/jov-deb-src.list
    fi
    apt-get update -qq
fi

work="$JOV_CACHE/libpng-src"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
if ! apt-get source -qq libpng1.6 >/dev/null 2>&1; then
    # The newest revision's files can be missing from the mirror: take the newest that downloads.
    for v in $(apt-cache showsrc libpng1.6 | sed -n 's/^Version: //p' | sort -rV); do
        apt-get source -qq "libpng1.6=$v" >/dev/null 2>&1 && break
    done
fi
src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'libpng*' | head -n 1)
[ -n "$src" ] || { echo "setup: could not get the libpng source package" >&2; exit 1; }

for t in "${targets[@]}"; do
    cmake -S "$src" -B "$work/build-$t" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$JOV_ROOT/cmake/mingw-$t.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DCMAKE_INSTALL_PREFIX="$JOV_CACHE/libpng/$t" >/dev/null
    cmake --build "$work/build-$t" >/dev/null
    cmake --install "$work/build-$t" >/dev/null
done
if [ $need_data = 1 ]; then
    [ -d "$src/contrib/pngsuite" ] && [ -d "$src/contrib/testpngs" ] ||
        { echo "setup: the libpng source has no contrib/pngsuite or contrib/testpngs" >&2; exit 1; }
    rm -rf "$testdata"
    mkdir -p "$testdata"
    cp -r "$src/contrib/pngsuite" "$src/contrib/testpngs" "$testdata/"
fi
rm -rf "$work"
