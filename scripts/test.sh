#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all,
# then builds and checks the Debian package and runs the engine tests built for Windows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON \
      -DTARNWICK_TESTS=ON -DTARNWICK_BENCH=ON
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)")
# The Debian package, built from a Release build and checked.
"$root/scripts/check-package.sh"
# The engine tests, cross-built for Windows and run under Wine.
"$root/scripts/windows-tests.sh"
