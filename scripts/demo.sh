#!/usr/bin/env bash
# Installs what is missing, builds the client and the local trading service
# (nothing else: no tests, no benchmarks), starts the service on loopback
# once it reports that it listens, and opens the client on it; the service
# runs until the last client ends, a client a logout started again included
# (scripts/demo-run.sh). A second start with nothing changed builds nothing.
#
# It says one line per step; the build's own output goes to
# <build>/demo-build.log (its end is shown when the build fails).
#   CVN_JOBS       build jobs (default: the core count)
#   CVN_BUILD_DIR  build folder (default: build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CVN_BUILD_DIR:-$root/build}
jobs=${CVN_JOBS:-$(nproc)}

# The client opens a window: without a display it would build for minutes
# and then fail to start.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "The demo opens the client's window, and there is no display here (DISPLAY and" >&2
    echo "WAYLAND_DISPLAY are not set). Start it from a terminal of a desktop session, over" >&2
    echo "'ssh -X', or under a virtual display: xvfb-run -a ./scripts/demo.sh" >&2
    exit 1
fi

echo "== Checking what the build needs (installs what is missing)"
"$root/scripts/install-deps.sh"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
mkdir -p "$build"
log=$build/demo-build.log
echo "== Configuring the build in $build"
if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${CVN_BUILD_TYPE:-RelWithDebInfo} -DCVN_BUILD_SIM=ON \
    >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "The configuration failed; all of its output is in $log." >&2
    exit 1
fi
# How much is left to build, so that a first start says it will take a while.
steps=$("$root/scripts/steps-left.sh" "$build" corvane corvane-sim 2>/dev/null || true)
if [ -z "$steps" ]; then
    echo "== Building the client and the local trading service; its output goes to $log."
elif [ "$steps" -gt 50 ]; then
    echo "== Building the client and the local trading service: $steps steps with $jobs jobs."
    echo "   A first build takes about 10 to 30 minutes (less on many cores, more on a busy"
    echo "   machine; CVN_JOBS=N sets the jobs). Its output goes to $log."
else
    echo "== Building the client and the local trading service (little or nothing to do)"
fi
if ! cmake --build "$build" --parallel "$jobs" --target corvane corvane-sim >>"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "The build failed; all of its output is in $log." >&2
    exit 1
fi

# The service listens where the client's build configuration points.
service_url=$(sed -n 's/^CVN_SERVICE_BASE_URL:[A-Z]*=//p' "$build/CMakeCache.txt")
port=$(printf '%s\n' "$service_url" | sed -n 's|^https://127\.0\.0\.1:\([0-9][0-9]*\)/.*|\1|p')
if [ -z "$port" ]; then
    echo "This build talks to $service_url, not to a local trading service; the demo needs" >&2
    echo "the default build configuration (see cmake/BuildConfig.cmake)." >&2
    exit 1
fi

# The service, the client, and the clients a logout or a new session starts
# again, until the last of them ends.
echo "== Starting the local trading service on 127.0.0.1:$port, then the client"
exec "$root/scripts/demo-run.sh" "$build/bin/corvane-sim" "$port" "$build/demo-sim.log" "$build/bin/corvane"
