#!/usr/bin/env bash
# Installs what the build, the tests, the demo and the package need from
# Debian's packages: what the build links today (a Qt module comes in with
# the code that uses it; libxcb for the news ticker's strip under X), the
# checkers the test script and the package run (formatting, desktop entry,
# package), and an X server with a tool
# that clicks on it (Xvfb, xdotool) for the tests and the benchmark that run
# on X.
# Generates a second locale (de_DE.UTF-8, whose numbers use a decimal comma)
# so the tests can show that numbers ignore the process locale.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
    cmake ninja-build g++ ccache pkg-config git openssl
    clang-19 libclang-rt-19-dev llvm-19
    qt6-base-dev qt6-base-dev-tools qt6-websockets-dev qt6-httpserver-dev qt6-multimedia-dev
    qt6-webengine-dev qt6-pdf-dev qt6-translations-l10n
    libgl-dev libssl-dev libgtest-dev libgmock-dev libxcb1-dev
    dpkg-dev file desktop-file-utils lintian clang-format
    fonts-noto-cjk locales
    xvfb xdotool
)
# The second locale: glibc lists it as de_DE.utf8.
locale_line="de_DE.UTF-8 UTF-8"
has_locale() { locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; }

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && has_locale && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo: missing ${missing[*]:-the locale $locale_line}" >&2; exit 1; }
    sudo="sudo"
fi
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if ! has_locale; then
    echo "Generating the locale $locale_line"
    # locale-gen builds what /etc/locale.gen lists: uncomment the line, or add it.
    if [ -f /etc/locale.gen ] && grep -qx "# *$locale_line" /etc/locale.gen; then
        $sudo sed -i "s/^# *$locale_line\$/$locale_line/" /etc/locale.gen
    elif ! grep -qxF "$locale_line" /etc/locale.gen 2>/dev/null; then
        echo "$locale_line" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
    $sudo locale-gen >/dev/null
fi
