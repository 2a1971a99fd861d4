#!/usr/bin/env bash
# Installs what the build, the tests, the demo and the package need from
# Debian's packages: what the build links today (a Qt module comes in with
# the code that uses it). Does nothing when everything is already there.
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config git openssl
    clang libclang-rt-14-dev
    qt6-base-dev qt6-base-dev-tools qt6-websockets-dev qt6-httpserver-dev qt6-multimedia-dev
    libgl-dev libssl-dev libgtest-dev libgmock-dev
    dpkg-dev file
    fonts-noto-cjk
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo: missing ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
