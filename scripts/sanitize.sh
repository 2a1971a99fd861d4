#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (or $CVN_ASAN_BUILD_DIR), warnings as errors, and runs the whole
# test suite there, each test once.
# The compiler is clang++-19 when installed (set CXX to choose another, g++
# works too; clang 14's leak checker misreads a library's thread-local block
# that the allocator placed 16 bytes into a page and crashes at exit); with clang the fuzz programs are built as well and their corpora
# run as tests, so test.sh fuzzes from this same build. Extra arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CVN_ASAN_BUILD_DIR:-$root/build-asan}
jobs=${CVN_JOBS:-$(nproc)}
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
compiler=${CXX:-$(command -v clang++-19 || command -v clang++ || command -v c++)}
compiler=$(command -v "$compiler") # a full path, so a second run keeps the cache
fuzz=OFF
case "$("$compiler" --version | head -n 1)" in *clang*) fuzz=ON ;; esac
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$compiler" -DCVN_SANITIZE=ON -DCVN_FUZZ=$fuzz -DCVN_WERROR=ON "$@" >/dev/null
cmake --build "$build" --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
# The leak suppressions match function names: the reports need the
# symbolizer of the compiler's own version (an older one on the path fails).
symbolizer="$(dirname "$(readlink -f "$compiler")")/llvm-symbolizer"
[ -x "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$symbolizer}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0}
cd "$build"
# Instrumented code runs a few times slower: longer timeouts than the plain suite.
ctest --output-on-failure --parallel "$jobs" --timeout 900
