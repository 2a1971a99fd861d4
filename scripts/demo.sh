#!/usr/bin/env bash
# Installs what is missing, builds the client and the local trading service
# (nothing else: no tests, no benchmarks), starts the service on loopback
# once it reports that it listens, and opens the client on it. A second start
# with nothing changed builds nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CVN_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${CVN_BUILD_TYPE:-RelWithDebInfo} -DCVN_BUILD_SIM=ON >/dev/null
cmake --build "$build" --parallel "${CVN_JOBS:-$(nproc)}" --target corvane corvane-sim

# The service listens where the client's build configuration points.
service_url=$(sed -n 's/^CVN_SERVICE_BASE_URL:[A-Z]*=//p' "$build/CMakeCache.txt")
port=$(printf '%s\n' "$service_url" | sed -n 's|^https://127\.0\.0\.1:\([0-9][0-9]*\)/.*|\1|p')
if [ -z "$port" ]; then
    echo "This build talks to $service_url, not to a local trading service; the demo needs" >&2
    echo "the default build configuration (see cmake/BuildConfig.cmake)." >&2
    exit 1
fi

# The service's output comes through a pipe of our own, read below.
fifo=$(mktemp -u "${TMPDIR:-/tmp}/corvane-demo.XXXXXX")
mkfifo -m 600 "$fifo"
"$build/bin/corvane-sim" --port "$port" >"$fifo" 2>&1 &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null || true' EXIT
exec {sim_out}<"$fifo"
rm -f "$fifo"

# Wait for the line that says it listens; the service ending first, or
# saying nothing for a long while, stops the demo with what it said.
said=()
ready=0
status=0
while IFS= read -r -t 60 -u "$sim_out" line || { status=$?; false; }; do
    said+=("$line")
    case "$line" in
    *" listening on "*) ready=1; break ;;
    esac
done
if [ "$ready" != 1 ]; then
    if [ "$status" -gt 128 ]; then
        echo "The local trading service did not report that it listens within 60 s." >&2
    elif printf '%s\n' "${said[@]}" | grep -q "cannot listen"; then
        echo "Port $port on 127.0.0.1 is taken, so the local trading service cannot start." >&2
        echo "Stop what listens there (ss -ltnp 'sport = :$port' names it) and start the demo again." >&2
    else
        exit_status=0
        wait "$sim_pid" || exit_status=$?
        echo "The local trading service failed (exit status $exit_status):" >&2
        printf '    %s\n' "${said[@]}" >&2
    fi
    exit 1
fi
printf '%s\n' "${said[@]}"
# Its later output goes to a file, so that it never waits on a full pipe.
cat <&"$sim_out" >"$build/demo-sim.log" &

echo "Log in as demo01 (or demo02 / demo03 for the agreement step), password demo-pass."
"$build/bin/corvane"
