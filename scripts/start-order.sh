#!/usr/bin/env bash
# Writes src/app/tarnwick.order: the functions of Tarnwick's own code that run from its start to
# the first paint of the main window, found under callgrind on the demo desk with scratch
# per-user folders (as bench_startup runs it). A Release build linked with lld lays these out
# side by side, so that a start maps a few hundred KB of the program's code instead of nearly
# all of it; a list gone stale costs memory, never behaviour.
#
# Usage: start-order.sh [TARNWICK-BINARY]   (a Release build of the same sources)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/bench/src/app/tarnwick}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
[ -x "$program" ] || { echo "no program: $program" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$root/scripts/demo-settings.sh" "$work"
# Fresh per-user folders, the autosave's among them, as a first start of the benchmark has them.
for folder in XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CACHE_HOME; do
    mkdir -p "$work/user/$folder"
    export "$folder=$work/user/$folder"
done
export QT_QPA_PLATFORM=offscreen TARNWICK_QUIT_AT_FIRST_PAINT=1

(cd "$root/examples" && valgrind --tool=callgrind --demangle=no \
    --callgrind-out-file="$work/callgrind.out" --log-file="$work/callgrind.log" \
    "$program" "$work/tarnwick.ini" >"$work/program.log" 2>&1) ||
    { cat "$work/program.log" "$work/callgrind.log" >&2; exit 1; }

# Callgrind names each object and function once as "(id) name" and by "(id)" after that; a
# function with cost lines under the program's own object ran.
name=$(basename "$program")
awk -v program="/$name" '
    function named(line, kind,    rest, id) {
        rest = substr(line, index(line, "=") + 1)
        if (rest !~ /^\(/) return rest
        id = substr(rest, 2, index(rest, ")") - 2)
        rest = substr(rest, index(rest, ")") + 2)
        if (rest != "") names[kind, id] = rest
        return names[kind, id]
    }
    /^ob=/ { object = named($0, "ob"); next }
    /^cob=/ { named($0, "ob"); next }
    /^cfn=/ { named($0, "fn"); next }
    /^fn=/ {
        n = named($0, "fn")
        # Symbols only: not the stubs callgrind names by their address, nor "(below main)".
        if (substr(object, length(object) - length(program) + 1) == program &&
            n ~ /^[A-Za-z_][A-Za-z0-9_.$]*$/ && !(n in seen)) {
            seen[n] = 1
            print n
        }
    }
' "$work/callgrind.out" | LC_ALL=C sort >"$work/order"  # sorted: a stable file to compare
[ -s "$work/order" ] || { echo "no function of $name ran" >&2; exit 1; }
mv "$work/order" "$root/src/app/tarnwick.order"
echo "$(wc -l <"$root/src/app/tarnwick.order") functions in src/app/tarnwick.order"
