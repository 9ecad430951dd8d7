#!/usr/bin/env bash
# Builds Tarnwick (Release) and starts it on the demo desk in examples/. The demo reads and
# writes one settings file, tarnwick.ini in the program folder (see demo-settings.sh), so a
# change made in View, Options is there at the next start.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release
# The guide too, so that Help, Contents finds it beside the program.
cmake --build "$root/build/release" --target tarnwick marrowfen tarnwick_guide
bin="$root/build/release/src/app"
"$root/scripts/demo-settings.sh" "$bin"
cd "$root/examples"
exec "$bin/tarnwick"
