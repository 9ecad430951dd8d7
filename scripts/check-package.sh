#!/usr/bin/env bash
# Builds the Debian package from a Release build and checks it: its contents, the desktop
# entries, the AppStream metainfo and lintian (no errors).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/package"
# With the benchmarks, so that a warning in them fails the test command too.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNWICK_WERROR=ON -DTARNWICK_BENCH=ON
cmake --build "$build"
(cd "$build" && rm -f ./*.deb && cpack -G DEB)
deb=$(ls "$build"/tarnwick_*_*.deb)
echo "== package $deb"
dpkg-deb --info "$deb"
contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/tarnwick ./usr/bin/marrowfen \
    ./usr/share/applications/net.tarnwick.Tarnwick.desktop \
    ./usr/share/applications/net.tarnwick.Marrowfen.desktop \
    ./usr/share/metainfo/net.tarnwick.Tarnwick.metainfo.xml \
    ./usr/share/metainfo/net.tarnwick.Marrowfen.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/net.tarnwick.Tarnwick.svg \
    ./usr/share/icons/hicolor/48x48/apps/net.tarnwick.Tarnwick.png \
    ./usr/share/icons/hicolor/256x256/apps/net.tarnwick.Marrowfen.png \
    ./usr/share/tarnwick/tarnwick.txt ./usr/share/tarnwick/demo/sr3/vesna_kroll.sr3 \
    ./usr/share/tarnwick/demo/data/gear.dat ./usr/share/doc/tarnwick/copyright \
    ./usr/share/man/man1/tarnwick.1.gz ./usr/share/mime/packages/net.tarnwick.Tarnwick.xml \
    ./usr/share/icons/hicolor/scalable/mimetypes/application-x-tarnwick-fight.svg \
    ./usr/share/icons/hicolor/scalable/mimetypes/application-x-tarnwick-state.svg \
    ./usr/share/icons/hicolor/scalable/mimetypes/application-x-tarnwick-character.svg; do
    grep -qF " $path" <<<"$contents" || { echo "missing from the package: $path"; exit 1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6httpserver6 libqt6websockets6 libqrencode4; do
    grep -q "$lib" <<<"$depends" || { echo "Depends lacks $lib: $depends"; exit 1; }
done
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
"$root/scripts/check-mime.sh" "$unpacked"/usr/share/mime/packages/net.tarnwick.Tarnwick.xml \
    "$unpacked"/usr/share/applications
# lintian prints its findings; errors fail the check, warnings are shown.
lintian --fail-on error --allow-root "$deb"
echo "== package checks passed"
