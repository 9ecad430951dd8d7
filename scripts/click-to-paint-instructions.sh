#!/usr/bin/env bash
# Instructions of each command of bench_detail_widgets under callgrind, steady where wall time on
# a busy machine is not: per call, the command (its action, the redraw, the paint of the whole
# window), the floor (the paint of the unchanged window) and the same command on a desk without
# a window, with the ratios. Given bench_repaint (filter BM_), the floor is the key that changes
# nothing and the paint floor the key followed by the command's own repaint; "-" where the
# program has no such figure. MIN_TIME sets each benchmark's minimum time (1 s).
# Usage: click-to-paint-instructions.sh [BENCH-BINARY] [FILTER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${1:-$root/build/bench/bench/bench_detail_widgets}
filter=${2:-BM_Do}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
[ -x "$bench" ] || { echo "no benchmark program: $bench" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Sums the callers' lines of one function's entry in callgrind_annotate's caller tree: the
# instructions spent in it and the number of calls.
per_call() {
    awk -v name="$2" '
        /^$/ { if (hit) exit; n = 0; delete lines; next }
        { lines[++n] = $0 }
        index($0, "*  ") && index($0, name "(") {
            hit = 1
            for (i = 1; i < n; ++i) {
                line = lines[i]
                if (line !~ /< /) continue
                split(line, f, " "); cost = f[1]; gsub(",", "", cost)
                if (match(line, /\(([0-9]+)x\)/)) calls += substr(line, RSTART + 1, RLENGTH - 3)
                total += cost
            }
        }
        END { if (calls > 0) printf "%.3f", total / calls / 1e6; else printf "0" }
    ' "$1"
}

printf '%-22s %10s %10s %10s %10s %8s %8s %9s\n' benchmark "command M" "floor M" "paint M" \
    "engine M" x_floor x_paint x_engine
for name in $(QT_QPA_PLATFORM=offscreen "$bench" --benchmark_list_tests=true 2>/dev/null |
    grep -E "$filter" | sed 's#/.*##'); do
    out="$work/$name.out"
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" "$bench" \
        --benchmark_filter="^$name/" --benchmark_min_time="${MIN_TIME:-1}" \
        >/dev/null 2>"$work/$name.log"
    callgrind_annotate --threshold=100 --inclusive=yes --tree=caller "$out" >"$work/$name.txt"
    command=$(per_call "$work/$name.txt" TimedCommand)
    floor=$(per_call "$work/$name.txt" TimedFloor)
    paint=$(per_call "$work/$name.txt" TimedPaintFloor)
    engine=$(per_call "$work/$name.txt" TimedEngine)
    awk -v n="$name" -v c="$command" -v f="$floor" -v p="$paint" -v e="$engine" '
        function figure(x, format) { return x > 0 ? sprintf(format, x) : "-" }
        BEGIN {
            printf "%-22s %10.2f %10.2f %10s %10s %8.2f %8s %9s\n", n, c, f,
                figure(p, "%.2f"), figure(e, "%.3f"), (f > 0 ? c / f : 0),
                figure(p > 0 ? c / p : 0, "%.2f"), figure(e > 0 ? c / e : 0, "%.0f") }'
done
