#!/usr/bin/env bash
# Checks the shared-mime-info package file: accepted by update-mime-database (which parses it), and
# the types it declares are the ones the desktop entries name, with their globs and an icon.
# Usage: check-mime.sh MIME-XML [APPLICATIONS-FOLDER]
set -euo pipefail
xml=$1
apps=${2:-}
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
mkdir -p "$db/packages"
cp "$xml" "$db/packages/"
# Any fault of the file is an error here (update-mime-database only warns and goes on).
errors=$(update-mime-database -V "$db" 2>&1 | grep -iE "error|warning|invalid|unknown" || true)
[ -z "$errors" ] || { echo "update-mime-database: $errors"; exit 1; }
for entry in "application/x-tarnwick-fight:*.fight" "application/x-tarnwick-state:*.srt" \
    "application/x-tarnwick-character:*.sr3"; do
    type=${entry%%:*}
    glob=${entry#*:}
    [ -f "$db/$type.xml" ] || { echo "the MIME database lacks $type"; exit 1; }
    grep -qF ":$type:$glob" "$db/globs2" || { echo "$type lacks the glob $glob"; exit 1; }
    grep -qF "$type:${type/\//-}" "$db/icons" || { echo "$type names no icon"; exit 1; }
done
# The state file's first line wins over the subtitles that share its extension.
grep -qF "[SystemState]" "$db/magic" || { echo "the state file has no magic"; exit 1; }
if [ -n "$apps" ]; then
    for type in $(grep -ho "^MimeType=.*" "$apps"/*.desktop | sed 's/^MimeType=//' | tr ';' '\n' | sort -u); do
        [ -f "$db/$type.xml" ] || { echo "a desktop entry names $type, which the MIME file lacks"; exit 1; }
    done
fi
echo "== MIME file checks passed"
