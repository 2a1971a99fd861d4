#!/usr/bin/env bash
# Builds the fuzz programs into build-fuzz/ (or $CVN_FUZZ_BUILD_DIR) and runs
# each for the given number of seconds (default 30), starting from its seeds
# in tests/fuzz/corpus/<target>/, side by side. Fails on a finding; the input that
# caused it is left in build-fuzz/fuzz-findings/<target>/.
#   scripts/fuzz.sh [seconds-per-target] [target-name...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
build=${CVN_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${CVN_JOBS:-$(nproc)}
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true

if [ "${CVN_FUZZ_SKIP_BUILD:-0}" != 1 ]; then
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-19 -DCVN_FUZZ=ON \
        -DCVN_BUILD_TESTS=OFF -DCVN_BUILD_SIM=OFF -DCVN_BUILD_BENCH=OFF >/dev/null
    cmake --build "$build" --parallel "$jobs"
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for src in "$root"/tests/fuzz/*.cpp; do
        targets+=("$(basename "$src" .cpp)")
    done
fi

export QT_QPA_PLATFORM=offscreen
# Findings name their functions with the compiler's own symbolizer.
symbolizer=$(command -v llvm-symbolizer-19 || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$symbolizer}
# Leaks count as findings; undefined behaviour already aborts.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The programs run side by side, at most $jobs at once (each is one thread)
# and no more than the memory holds at their limit of 2 GB each, and are
# reported in name order.
memory_gb=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo 2>/dev/null || echo 0)
side_by_side=$(( memory_gb / 2 ))
[ "$side_by_side" -ge 1 ] || side_by_side=1
[ "$side_by_side" -le "$jobs" ] || side_by_side=$jobs
run_one() {
    local name=$1
    local program="$build/fuzz/fuzz_$name"
    local seeds="$root/tests/fuzz/corpus/$name"
    local work="$build/fuzz-corpus/$name"      # what the run finds; the seeds stay as they are
    local findings="$build/fuzz-findings/$name"
    mkdir -p "$work" "$findings" "$seeds"
    if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
            -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$seeds" \
            >"$build/fuzz-$name.log" 2>&1; then
        echo 0 >"$build/fuzz-$name.rc"
    else
        echo 1 >"$build/fuzz-$name.rc"
    fi
}
for name in "${targets[@]}"; do
    rm -f "$build/fuzz-$name.rc"
    while [ "$(jobs -rp | wc -l)" -ge "$side_by_side" ]; do
        wait -n || true
    done
    run_one "$name" &
done
wait
failed=()
for name in "${targets[@]}"; do
    echo "== fuzz_$name for ${seconds}s"
    if [ "$(cat "$build/fuzz-$name.rc" 2>/dev/null)" = 0 ]; then
        grep -aE '^stat::number_of_executed_units' "$build/fuzz-$name.log" | sed "s/^/   /" || true
    else
        echo "   FINDING in fuzz_$name (see $build/fuzz-$name.log and $build/fuzz-findings/$name/)"
        tail -40 "$build/fuzz-$name.log"
        failed+=("$name")
    fi
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "Fuzz findings in: ${failed[*]}" >&2
    exit 1
fi
