#!/usr/bin/env bash
# Builds the Debian package of the client into build-package/ (or
# $CVN_PACKAGE_BUILD_DIR): the client, its relaunch helper, the resources,
# the desktop entry and the icons, stripped, with the libraries it needs as
# dependencies. Extra arguments go to CMake (the build configuration of a
# broker: -DCVN_SERVICE_BASE_URL=... and the others of cmake/BuildConfig.cmake).
# Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CVN_PACKAGE_BUILD_DIR:-$root/build-package}
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCVN_BUILD_TESTS=OFF -DCVN_BUILD_SIM=OFF -DCVN_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build "$build" --parallel "${CVN_JOBS:-$(nproc)}" --target corvane relaunch
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/corvane_*.deb
