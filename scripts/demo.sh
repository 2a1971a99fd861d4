#!/usr/bin/env bash
# Installs what is missing, builds the client and the local trading service
# (nothing else: no tests, no benchmarks), starts the service on loopback
# once it reports that it listens, and opens the client on it; the service
# runs until the last client ends, a client a logout started again included
# (scripts/demo-run.sh). A second start with nothing changed builds nothing.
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

# The service, the client, and the clients a logout or a new session starts
# again, until the last of them ends.
exec "$root/scripts/demo-run.sh" "$build/bin/corvane-sim" "$port" "$build/demo-sim.log" "$build/bin/corvane"
