#!/usr/bin/env bash
# Installs what is missing, builds, starts the local trading service on
# loopback and opens the client on it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${CVN_BUILD_DIR:-$root/build}
sim="$build/bin/corvane-sim"
if [ -x "$sim" ]; then
    "$sim" --port 18443 &
    sim_pid=$!
    trap 'kill $sim_pid 2>/dev/null || true' EXIT
    sleep 1
else
    echo "The local trading service is not built yet; the client starts without it."
fi
echo "Log in as demo01 (or demo02 / demo03 for the agreement step), password demo-pass."
"$build/bin/corvane"
