#!/usr/bin/env bash
# Gives the demo one settings file: tarnwick.ini in the program folder, the file Tarnwick reads
# when started without a command line and the one View, Options, OK writes. It is made once from
# examples/tarnwick.ini with the demo desk's folders as full paths; later runs keep what the
# Options dialog saved there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program_dir=${1:?usage: demo-settings.sh PROGRAM-FOLDER}
ini="$program_dir/tarnwick.ini"
[ -f "$ini" ] && exit 0
mkdir -p "$program_dir"
sed -e "s#^SR3Dir=sr3#SR3Dir=$root/examples/sr3#" -e "s#^DatDir=data#DatDir=$root/examples/data#" \
    "$root/examples/tarnwick.ini" > "$ini.tmp"
mv "$ini.tmp" "$ini"
