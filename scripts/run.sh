#!/usr/bin/env bash
# Builds Tarnwick (Release) and starts it on the demo desk in examples/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build/release" --target tarnwick marrowfen
exec "$root/build/release/src/app/tarnwick" "$root/examples/tarnwick.ini"
