#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb on a display it picks
# itself (no other run's display is taken), ended when the command ends.
#   on-own-x-server.sh COMMAND [ARGUMENT...]
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }
dir=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" 2>"$dir/server.log" &
server=$!
if ! read -r number <"$dir/display"; then
    echo "Xvfb did not start:" >&2
    cat "$dir/server.log" >&2
    exit 1
fi
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
