#!/usr/bin/env bash
# Checks the layout of every source file, builds every test with AddressSanitizer (leak
# detection on) and UndefinedBehaviorSanitizer and runs them all, then builds and checks the
# Debian package and runs the engine tests built for Windows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
find "$root/src" "$root/tests" "$root/bench" "$root/fuzz" "$root/docs" "$root/packaging" \
    \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format-14 --dry-run -Werror
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON \
      -DTARNWICK_TESTS=ON -DTARNWICK_WERROR=ON
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
# install-deps.sh made the comma-decimal locale available: its tests must not skip.
export TARNWICK_REQUIRE_TEST_LOCALE=de_DE.UTF-8
# ... and what the AT-SPI roster test needs: it must not skip either.
export TARNWICK_REQUIRE_ATSPI=1
(cd "$build" && ctest --output-on-failure -j "$(nproc)")
# The Debian package, built from a Release build and checked.
"$root/scripts/check-package.sh"
# The engine tests, cross-built for Windows and run under Wine.
"$root/scripts/windows-tests.sh"
# The fuzz targets built with clang and run once over their seeds.
FUZZ_SEEDS_ONLY=1 "$root/scripts/fuzz.sh"
