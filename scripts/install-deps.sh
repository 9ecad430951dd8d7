#!/usr/bin/env bash
# Installs what building needs on Debian 12 (with "test": what the whole test command needs;
# with "bench": valgrind too, for the start-up benchmark's instruction counts; with "fuzz":
# what scripts/fuzz.sh needs).
# As root it runs apt-get; otherwise it prints the one line to run.
set -euo pipefail
# With "test", also what the test command's package and Windows checks need.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgtest-dev libgmock-dev
          libbenchmark-dev libgl-dev qt6-svg-dev lld
          qt6-httpserver-dev qt6-websockets-dev libqrencode-dev pkg-config)
# The number tests run under a comma-decimal locale as well.
test_locale=de_DE.UTF-8
have_locale() { locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; }
if [ "${1:-}" = "test" ]; then
    # the Debian package and its checks
    packages+=(clang-format-14 locales)
    packages+=(dpkg-dev lintian desktop-file-utils appstream shared-mime-info)
    # the network board's page, loaded headless by its test
    packages+=(chromium)
    # the Windows cross build of the engine tests, run under Wine
    packages+=(g++-mingw-w64-x86-64-posix googletest wine64)
    # the roster read through AT-SPI: an X server, a private D-Bus session, the bus and pyatspi
    packages+=(xvfb xauth dbus at-spi2-core python3-pyatspi)
    # the fuzz targets, built and run on their seeds (scripts/fuzz.sh)
    packages+=(clang-14 libclang-rt-14-dev)
fi
if [ "${1:-}" = "bench" ]; then
    packages+=(valgrind)
fi
if [ "${1:-}" = "fuzz" ]; then
    # libFuzzer and the sanitizers' runtime of clang 14 (scripts/fuzz.sh)
    packages+=(clang-14 libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages. Run as root:"
        echo "  apt-get install -y ${missing[*]}"
        exit 1
    fi
fi
if [ "${1:-}" = "test" ] && ! have_locale; then
    if [ "$(id -u)" -eq 0 ]; then
        localedef -i de_DE -f UTF-8 "$test_locale"
    else
        echo "Missing locale $test_locale. Run as root:"
        echo "  localedef -i de_DE -f UTF-8 $test_locale"
        exit 1
    fi
fi
