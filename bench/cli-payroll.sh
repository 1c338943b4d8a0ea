#!/usr/bin/env bash
# qinghe-cli payroll over a register of 10,000 employees × 12 months (120,000
# rows, the employees interleaved month by month as a payroll export has
# them), timed against its floor (bench/payroll_floor.cpp: the same numbers
# read with strtod and written with "%.2f"), and the peak resident memory at
# 1,000 and 10,000 employees. Goals: within 3 times the floor, and a peak that
# grows with the employees, not the rows. Not a test: run it by hand on a
# quiet machine.
#
#   bash bench/cli-payroll.sh [BUILD_DIR]     (default: build, a Release build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cli="$build/src/cli/qinghe-cli"
floor="$build/bench/qinghe_payroll_floor"
runs="${RUNS:-5}"
[ -x "$cli" ] && [ -x "$floor" ] ||
    { echo "build qinghe-cli and qinghe_payroll_floor in $build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A register of $1 employees: months 1 to 12, each month every employee.
register() {
    awk -v n="$1" 'BEGIN {
        print "工号,姓名,月份,本期收入,五险一金,专项附加扣除,其他扣除"
        for (m = 1; m <= 12; m++)
            for (e = 0; e < n; e++)
                printf "E%05d,员工%d,%d,%d.%02d,%d.%02d,%d,%d\n", e, e, m,
                    5000 + (e * 7919 + m * 131) % 60000, e % 100,
                    500 + (e * 31) % 3000, (e * 7) % 100, (e % 4) * 1000, (e % 10 == 0) * 200
    }'
}

# CPU seconds (user + system) and peak resident kilobytes of one run, output discarded.
measure() {
    /usr/bin/time -v -o "$work/time" "$@" > /dev/null
    awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} /Maximum resident/ {m = $2}
        END {printf "%.3f %d\n", u + s, m}' "$work/time"
}

# Alternating runs of the register and its floor: the median of each one's
# seconds, the median of the paired ratios, and each one's largest peak.
paired() {
    local -a cli_s=() floor_s=() ratios=() cli_m=() floor_m=()
    for _ in $(seq "$runs"); do
        read -r a am < <(measure "$cli" payroll --year 2024 "$1")
        read -r b bm < <(measure "$floor" "$1")
        cli_s+=("$a"); floor_s+=("$b"); cli_m+=("$am"); floor_m+=("$bm")
        ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", (b > 0 ? a / b : 0)}')")
    done
    median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
    largest() { printf '%s\n' "$@" | sort -n | tail -n 1; }
    echo "$(median "${cli_s[@]}") $(median "${floor_s[@]}") $(median "${ratios[@]}")" \
        "$(largest "${cli_m[@]}") $(largest "${floor_m[@]}")"
}

printf '%-10s %8s %9s %9s %7s %13s %13s\n' employees rows cli_s floor_s ratio cli_peak_kB floor_peak_kB
for employees in 1000 10000; do
    table="$work/register-$employees.csv"
    register "$employees" > "$table"
    read -r cli_s floor_s ratio cli_peak floor_peak < <(paired "$table")
    printf '%-10s %8s %9s %9s %7s %13s %13s\n' "$employees" $((employees * 12)) \
        "$cli_s" "$floor_s" "$ratio" "$cli_peak" "$floor_peak"
done
