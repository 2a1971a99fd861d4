#!/usr/bin/env bash
# Installs what is missing, checks what changed since the merge base with
# main (the formatting of the changed lines, the commit subjects:
# scripts/check-changes.sh) and that every notification name is declared
# once (scripts/check-notification-names.sh), builds (warnings are errors)
# and compiles every header of classes/ on its own, builds the Debian
# package and checks it with lintian (scripts/package.sh, in build-package/,
# compiled as the build above so that ccache serves it), and runs every test
# headless, once in each of three time zones (the service's clock is Tokyo's,
# whatever the machine's zone: UTC, Tokyo itself and New York, with its
# summer time); each test runs once there, and a test that fails once fails the run.
# The plain build runs the suite in UTC and Tokyo; the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer runs in New York's zone
# (with CVN_SKIP_SANITIZE=1 the plain build runs it there too), and every fuzz
# program for a short while from that same build.
#   CVN_FUZZ_SECONDS   seconds per fuzz program (default 15; 0 skips fuzzing)
#   CVN_SKIP_SANITIZE  1 runs the plain suite only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/check-changes.sh"
"$root/scripts/check-notification-names.sh"
"$root/scripts/build.sh" -DCVN_WERROR=ON
build=${CVN_BUILD_DIR:-$root/build}
echo "== Every header of classes/ compiled on its own"
cmake --build "$build" --parallel "${CVN_JOBS:-$(nproc)}" --target headers-compile-alone
echo "== The Debian package, checked by lintian"
"$root/scripts/package.sh" -DCVN_WERROR=ON
(
    export QT_QPA_PLATFORM=offscreen
    cd "$build"
    # The benchmarks in their short mode: they print figures, they are not tests of time.
    "$build/bin/push_path_bench" --short
    "$build/bin/chart_model_bench" --short
    "$build/bin/chart_pane_bench" --short
    "$build/bin/rate_screens_bench" --short
    "$build/bin/list_screens_bench" --short
    "$build/bin/history_screens_bench" --short
    "$build/bin/client_stream_bench" --short
    "$build/bin/ticker_bench" --short
    zones="UTC Asia/Tokyo"
    [ "${CVN_SKIP_SANITIZE:-0}" = 1 ] && zones="$zones America/New_York"
    for zone in $zones; do
        echo "== The suite with TZ=$zone"
        TZ=$zone ctest --output-on-failure --parallel "${CVN_JOBS:-$(nproc)}" --timeout 300
    done
)
[ "${CVN_SKIP_SANITIZE:-0}" = 1 ] && exit 0

# One instrumented build serves both: clang with the sanitizers and the fuzz
# coverage, so the suite, the fuzz corpora (as tests) and the fuzz runs share it.
asan=${CVN_ASAN_BUILD_DIR:-$root/build-asan}
TZ=America/New_York CXX=clang++-19 CVN_ASAN_BUILD_DIR="$asan" "$root/scripts/sanitize.sh"
seconds=${CVN_FUZZ_SECONDS:-15}
if [ "$seconds" != 0 ]; then
    CVN_FUZZ_BUILD_DIR="$asan" CVN_FUZZ_SKIP_BUILD=1 "$root/scripts/fuzz.sh" "$seconds"
fi
