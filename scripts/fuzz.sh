#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a bounded time:
#   scripts/fuzz.sh [seconds per target, 60 by default] [target ...]
# With FUZZ_SEEDS_ONLY=1 each target runs its seeds once and stops (the test command does, so
# the targets build and the inputs found so far stay mended).
# At most FUZZ_JOBS (6) run at once. Each keeps what it learns in build/fuzz/corpus/<target>,
# seeded from examples/, tests/fixtures/ and fuzz/seeds/; a crash, hang, leak or sanitizer
# report lands in build/fuzz/findings/ and makes the script fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
"$root/scripts/install-deps.sh" fuzz
build="$root/build/fuzz"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++-14 -DTARNWICK_FUZZ=ON -DTARNWICK_QT=OFF -DTARNWICK_WERROR=ON >/dev/null
cmake --build "$build" -j 8

# The read-only seed folders of each target.
seeds() {
    local ex="$root/examples" fx="$root/tests/fixtures" own="$root/fuzz/seeds"
    case "$1" in
        fuzz_profile) echo "$ex" "$fx/state" ;;
        fuzz_character | fuzz_critter) echo "$ex/sr3" ;;
        fuzz_dat_gear) echo "$ex/data/gear.dat" "$fx/import/gear.dat" ;;
        fuzz_dat_*) echo "$ex/data/${1#fuzz_dat_}.dat" ;;
        fuzz_state) echo "$fx/state" ;;
        fuzz_text_rules) echo "$own/text_rules" "$ex/sr3" ;;
        fuzz_fight_file | fuzz_fight_restore) echo "$own/fight" ;;
        *) echo "$own/${1#fuzz_}" ;;
    esac
}

run_one() {
    local target=$1 corpus="$build/corpus/$1" seeddir="$build/seeds/$1"
    mkdir -p "$corpus" "$seeddir" "$build/findings" "$build/logs"
    # libFuzzer takes folders: single seed files are copied into one of the target's own.
    local dirs=()
    for s in $(seeds "$target"); do
        if [ -d "$s" ]; then dirs+=("$s"); else cp "$s" "$seeddir/"; fi
    done
    dirs+=("$seeddir")
    local status=0
    local bound=(-max_total_time="$seconds")
    [ "${FUZZ_SEEDS_ONLY:-}" = 1 ] && bound=(-runs=0)
    ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/$target" "$corpus" "${dirs[@]}" \
        "${bound[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-" >"$build/logs/$target.log" 2>&1 || status=$?
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$target.log" | tail -1)
    if [ "$status" -eq 0 ]; then
        printf '%-22s %12s runs  no finding\n' "$target" "${runs:-?}"
    else
        printf '%-22s %12s runs  FINDING (exit %s), see %s\n' "$target" "${runs:-?}" "$status" \
            "$build/logs/$target.log"
    fi
    return "$status"
}
export -f run_one seeds
export root build seconds FUZZ_SEEDS_ONLY
# Every target writes its input as a file for the reader: in memory where the system has it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

if [ $# -eq 0 ]; then
    set -- $(cd "$build/fuzz" && ls fuzz_* | grep -v '\.' | sort)
fi
printf '%s\n' "$@" | xargs -P "${FUZZ_JOBS:-6}" -I{} bash -c 'run_one {}'
