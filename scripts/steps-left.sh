#!/usr/bin/env bash
# steps-left.sh <build folder> <target>...
#
# Prints how many steps Ninja has left to build the targets in a configured
# build folder (0: nothing to do). scripts/demo.sh tells by it whether a
# start will build for long.
#
# A dry run of the build folder's own build file ("ninja -n") does not
# tell: before anything else it brings the build file itself up to date,
# and CMake's re-check of the globbed source folders is due on every run,
# so a dry run lists that check and the re-run of CMake it may lead to, and
# stops there. The count reads a build file of its own instead, which takes
# in the real one without being something to bring up to date.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 <build folder> <target>..." >&2; exit 2; }
build=$1
shift
[ -f "$build/build.ninja" ] || { echo "$build holds no Ninja build (configure it first)" >&2; exit 1; }
counter=CMakeFiles/steps-left.ninja
printf 'include build.ninja\n' >"$build/$counter"
plan=$(ninja -C "$build" -f "$counter" -n "$@")
printf '%s\n' "$plan" | grep -c '^\[' || true
