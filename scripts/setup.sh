#!/usr/bin/env bash
# Installs everything the build, the tests and the program need on a fresh Debian machine:
# the Debian packages, libpng built for both Windows targets, and the 64-bit Wine prefix.
# Running it again skips what is already there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/env.sh"
source "$here/packages.sh"

jov_install_packages \
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev \
    wine64 wine xvfb fonts-wine fonts-liberation fonts-dejavu-core googletest \
    cmake ninja-build dpkg-dev g++ imagemagick xdotool x11-utils ccache

"$here/build-libpng.sh"
"$here/wine-prefix.sh"
