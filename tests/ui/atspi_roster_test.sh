#!/usr/bin/env bash
# Runs atspi_roster_test.py against the real Tarnwick on a private X display and a private
# D-Bus session, as a screen reader meets it.
# Usage: atspi_roster_test.sh TARNWICK PROBE SOURCE-ROOT
# Exit 77 (a skip) when the X server, D-Bus or the AT-SPI packages are missing, unless
# TARNWICK_REQUIRE_ATSPI is set (the test command installs them, so there it must run).
set -euo pipefail
program=${1:?usage: atspi_roster_test.sh TARNWICK PROBE SOURCE-ROOT}
probe=${2:?}
root=${3:?}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3  # Debian's, which holds pyatspi (another python3 may come first in PATH)
missing=()
command -v xvfb-run >/dev/null || missing+=("xvfb-run (xvfb, xauth)")
command -v dbus-run-session >/dev/null || missing+=("dbus-run-session (dbus)")
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=("at-spi-bus-launcher (at-spi2-core)")
if [ ! -x "$python" ] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
    missing+=("pyatspi for $python (python3-pyatspi)")
fi
if [ ${#missing[@]} -ne 0 ]; then
    echo "missing: ${missing[*]}; scripts/install-deps.sh test installs them"
    if [ -n "${TARNWICK_REQUIRE_ATSPI:-}" ]; then exit 1; fi
    echo "SKIPPED: the AT-SPI roster test"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/scripts/demo-settings.sh" "$work/program"
mkdir -p "$work/home"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
unset XDG_CONFIG_HOME DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
    "$python" "$here/atspi_roster_test.py" "$program" "$probe" "$work/program/tarnwick.ini" \
    "$root/examples/sr3"
