#!/usr/bin/env bash
# qinghe-cli --batch over 100,000 and 1,000,000 rows of wages (wage and social
# insurance), timed against its floor (bench/cli_floor.cpp: the same numbers
# read with strtod and written with "%.2f"), and the peak resident memory of
# both. Goals: the command line within 3 times its floor, and its peak memory
# the same for both sizes (it streams). Not a test: run it by hand on a quiet
# machine.
#
#   bash bench/cli-batch.sh [BUILD_DIR]     (default: build, a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cli="$build/src/cli/qinghe-cli"
floor="$build/bench/qinghe_cli_floor"
runs="${RUNS:-3}"
[ -x "$cli" ] && [ -x "$floor" ] ||
    { echo "build qinghe-cli and qinghe_cli_floor in $build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seconds (user + system) and peak resident kilobytes of one run, output discarded.
measure() {
    /usr/bin/time -f "%U %S %M" -o "$work/time" "$@" > /dev/null
    awk '{printf "%.3f %d\n", $1 + $2, $3}' "$work/time"
}

# The median of the runs' seconds, and the largest peak.
median_of() {
    local -a seconds=() peaks=()
    for _ in $(seq "$runs"); do
        read -r s m < <(measure "$@")
        seconds+=("$s")
        peaks+=("$m")
    done
    local median
    median=$(printf '%s\n' "${seconds[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    local peak
    peak=$(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1)
    echo "$median $peak"
}

printf '%-10s %12s %12s %7s %14s %14s\n' rows cli_s floor_s ratio cli_peak_kB floor_peak_kB
for rows in 100000 1000000; do
    table="$work/wages-$rows.csv"
    awk -v n="$rows" 'BEGIN {
        print "税前工资,五险一金"
        for (i = 0; i < n; i++)
            printf "%d.%02d,%d.%02d\n", 2000 + (i * 7919) % 98000, i % 100, (i * 31) % 3000, (i * 7) % 100
    }' > "$table"
    read -r cli_s cli_peak < <(median_of "$cli" wage --batch "$table")
    read -r floor_s floor_peak < <(median_of "$floor" "$table")
    ratio=$(awk -v a="$cli_s" -v b="$floor_s" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}')
    printf '%-10s %12s %12s %7s %14s %14s\n' "$rows" "$cli_s" "$floor_s" "$ratio" "$cli_peak" "$floor_peak"
done
