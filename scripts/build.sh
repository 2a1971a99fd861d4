#!/usr/bin/env bash
# Configures and builds into build/ (or $CVN_BUILD_DIR). Extra arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CVN_BUILD_DIR:-$root/build}
# Let ccache reuse objects across checkouts in other folders (CI clones anew).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${CVN_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build" --parallel "${CVN_JOBS:-$(nproc)}"
