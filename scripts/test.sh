#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${CVN_BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen
cd "$build"
# The push-path benchmark in its short mode: it prints figures, it is not a test of time.
"$build/bin/push_path_bench" --short
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
