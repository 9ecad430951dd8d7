#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON \
      -DTARNWICK_TESTS=ON -DTARNWICK_BENCH=ON
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
# install-deps.sh made the comma-decimal locale available: its tests must not skip.
export TARNWICK_REQUIRE_TEST_LOCALE=de_DE.UTF-8
cd "$build" && ctest --output-on-failure -j "$(nproc)"
