#!/usr/bin/env bash
# Regenerates the user guide's pictures (docs/pictures/*.png) from the real windows on the
# demo desk, offscreen. Pass a scale factor (e.g. 2) to shoot them at that device pixel ratio
# into docs/pictures/scale-<factor>/ instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target tarnwick_picture_book
out="$root/docs/pictures"
if [ $# -gt 0 ]; then
    out="$out/scale-$1"
    export QT_SCALE_FACTOR="$1"
fi
mkdir -p "$out"
rm -f "$out"/*.png
QT_QPA_PLATFORM=offscreen "$build/tarnwick_picture_book" "$out" "$root/examples" 2>/dev/null
