#!/usr/bin/env bash
# Builds the Debian package of the client into build-package/ (or
# $CVN_PACKAGE_BUILD_DIR): the client, its relaunch helper, the resources,
# the desktop entry and the icons, the copyright file and the changelog,
# stripped, with the libraries it needs as dependencies. Extra arguments go
# to CMake (the build configuration of a broker: -DCVN_SERVICE_BASE_URL=...
# and the others of cmake/BuildConfig.cmake, the maintainer included).
# Installs what is missing first, says so when the package carries the test
# configuration (the local trading service), checks the package with
# lintian (an error fails the script) and prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CVN_PACKAGE_BUILD_DIR:-$root/build-package}
"$root/scripts/install-deps.sh"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCVN_BUILD_TESTS=OFF -DCVN_BUILD_SIM=OFF -DCVN_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build "$build" --parallel "${CVN_JOBS:-$(nproc)}" --target corvane relaunch corvane_changelog
rm -f "$build"/corvane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/corvane_*.deb)

# What the package was built for, from the build's configuration.
setting() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
test_values=()
case "$(setting CVN_SERVICE_BASE_URL)" in
https://127.0.0.1[:/]* | https://localhost[:/]* | https://\[::1\][:/]*)
    test_values+=("the trading service is the local one, $(setting CVN_SERVICE_BASE_URL)") ;;
esac
[ "$(setting CVN_API_KEY)" != TESTAPI1 ] || test_values+=("the API key is the test key")
[ "$(setting CVN_SETTINGS_KEY)" != TestOnlySettingsKey0123456789abc ] || test_values+=("the settings-store key is the test key")
[ "$(setting CVN_TRUSTED_CERT)" != "$root/sim/certs/test-server.crt" ] ||
    test_values+=("it trusts the local trading service's test certificate")
echo "Maintainer: $(setting CVN_PACKAGE_MAINTAINER)"
if [ ${#test_values[@]} -ne 0 ]; then
    echo "========================================================================"
    echo "THIS PACKAGE CARRIES THE TEST CONFIGURATION, for the local trading service:"
    printf '  - %s\n' "${test_values[@]}"
    echo "It talks to no broker. A broker's package passes the broker's values, e.g."
    echo "  ./scripts/package.sh -DCVN_SERVICE_BASE_URL=https://... -DCVN_PUSH_BASE_URL=... \\"
    echo "      -DCVN_API_KEY=... -DCVN_SETTINGS_KEY=... -DCVN_TRUSTED_CERT=... -DCVN_PACKAGE_MAINTAINER=..."
    echo "(every option in cmake/BuildConfig.cmake)."
    echo "========================================================================"
fi

# Debian's own checks of the package: an error fails the build.
echo "lintian $(basename "$package"):"
if ! lintian --fail-on error --info "$package"; then
    echo "lintian found errors in $package" >&2
    exit 1
fi
echo "$package"
