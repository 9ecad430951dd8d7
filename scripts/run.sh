#!/usr/bin/env bash
# Builds Tarnwick (Release) and starts it on the demo desk in examples/, whose settings name
# the folders sr3 and data relative to it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build/release" --target tarnwick marrowfen
cd "$root/examples"
exec "$root/build/release/src/app/tarnwick" "$root/examples/tarnwick.ini"
