#!/usr/bin/env bash
# demo-run.sh <service program> <port> <service log> <client program> [arguments...]
#
# The demo's run, once everything is built (scripts/demo.sh builds, then runs
# this): starts the local trading service on 127.0.0.1:<port> (0: a free
# port), once it reports that it listens opens the client, and keeps the
# service running while the client runs or any client it relaunched (a
# logout or a new session starts the client again as a new process).
# Then it stops the service. The service's later output goes to <service
# log>. The exit status is the first client's.
#
# The clients are known by CVN_DEMO_SESSION in their environment, which the
# relaunched ones inherit; CVN_DEMO_PORT tells the port the service listens
# on (the client itself talks to the port of its build configuration).
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: $0 <service program> <port> <service log> <client program> [arguments...]" >&2; exit 2; }
service=$1 port=$2 service_log=$3
shift 3

# The service's output comes through a pipe of our own, read below.
fifo=$(mktemp -u "${TMPDIR:-/tmp}/corvane-demo.XXXXXX")
mkfifo -m 600 "$fifo"
"$service" --port "$port" >"$fifo" 2>&1 &
service_pid=$!
session=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')

# The processes that carry this demo's mark: the client, its relaunch helper
# and the clients that helper started.
clients() {
    grep -lsxzF "CVN_DEMO_SESSION=$session" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}
stop_service() {
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
}
# Interrupted: the clients it started go too, as they would be left without
# their service.
interrupted() {
    trap - INT TERM
    local pids
    pids=$(clients)
    [ -z "$pids" ] || kill $pids 2>/dev/null || true
    exit 130
}
trap stop_service EXIT
trap interrupted INT TERM
exec {service_out}<"$fifo"
rm -f "$fifo"

# Wait for the line that says it listens; the service ending first, or
# saying nothing for a long while, stops the demo with what it said.
said=()
ready=0
status=0
while IFS= read -r -t 60 -u "$service_out" line || { status=$?; false; }; do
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
        wait "$service_pid" || exit_status=$?
        echo "The local trading service failed (exit status $exit_status):" >&2
        printf '    %s\n' "${said[@]}" >&2
    fi
    exit 1
fi
printf '%s\n' "${said[@]}"
listening=$(printf '%s\n' "$line" | sed -n 's|.* listening on https://127\.0\.0\.1:\([0-9][0-9]*\)/.*|\1|p')
# Its later output goes to a file, so that it never waits on a full pipe.
cat <&"$service_out" >"$service_log" &

echo "Log in as demo01 (or demo02 / demo03 for the agreement step), password demo-pass."
client_status=0
CVN_DEMO_SESSION=$session CVN_DEMO_PORT=${listening:-$port} "$@" || client_status=$?
# A logout ends this process after starting the helper that starts the next
# client; the service stays while any of them runs. One scan of /proc is not
# one instant: the helper may be listed, then end before its environment is
# read, while the client it started came after the listing. Each process
# starts the next before it ends, so a second scan, listed after the first
# found none, sees the next one.
while [ -n "$(clients)" ] || [ -n "$(clients)" ]; do
    sleep 0.5
done
exit "$client_status"
