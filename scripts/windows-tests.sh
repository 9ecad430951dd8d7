#!/usr/bin/env bash
# Cross-builds the engine and its GoogleTest suite for Windows with mingw-w64 and runs every
# test program under Wine, in a throw-away prefix, without a display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/windows"
wine=$(command -v wine64 || true)
[ -n "$wine" ] || [ ! -x /usr/lib/wine/wine64 ] || wine=/usr/lib/wine/wine64
[ -n "$wine" ] || wine=$(command -v wine || true)
if [ -z "$wine" ]; then
    echo "wine64 is not installed (scripts/install-deps.sh test installs it)"
    exit 1
fi
cmake -S "$root/tests/windows" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DGOOGLETEST_SOURCES=/usr/src/googletest
cmake --build "$build"

wineserver=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")
prefix=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-wine.XXXXXX")
cleanup() {
    WINEPREFIX="$prefix" "$wineserver" -k >/dev/null 2>&1 || true
    rm -rf "$prefix"
}
trap cleanup EXIT
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# A prefix of our own: made once here (no dialogs: Mono and Gecko are not asked for).
timeout 300 "$wine" wineboot --init >/dev/null 2>&1 || true

failed=0
# One line with no line break at its end: read answers 1 there.
IFS=';' read -r -a programs < "$build/test-programs.txt" || true
for program in "${programs[@]}"; do
    echo "== $program (Windows, under Wine)"
    if ! (cd "$build" && timeout 600 "$wine" "./$program.exe" --gtest_brief=1); then
        echo "== $program FAILED"
        failed=1
    fi
done
exit $failed
