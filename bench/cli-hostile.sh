#!/usr/bin/env bash
# The peak resident memory and CPU seconds of qinghe-cli --batch on the
# tables a hostile tester hands it, beside a plain table of the same length:
# 1,000,000 rows of wages, the same with a quote never closed on line 2, one
# line of 64 MiB (of letters, and of commas: empty cells), and the longest
# line a batch row takes (16 MiB). Each is read from a file and, for the
# quote, also from a pipe. Goal: the peak the same as the plain table's
# wherever the input is refused or streams; only the row kept whole (16 MiB)
# costs its size. Give a second qinghe-cli to measure the two side by side
# (an older build, say). Not a test: run it by hand on a quiet machine.
#
#   bash bench/cli-hostile.sh [BUILD_DIR] [OTHER_QINGHE_CLI]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cli="$build/src/cli/qinghe-cli"
other="${2:-}"
[ -x "$cli" ] || { echo "build qinghe-cli in $build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seconds (user + system), peak resident kilobytes and exit status of one
# run, its output discarded.
measure() {
    local status=0
    /usr/bin/time -f "%U %S %M" -o "$work/time" "$@" > /dev/null 2> "$work/err" || status=$?
    # time writes a line of its own before the figures when the status is not 0.
    tail -n 1 "$work/time" | awk -v s="$status" '{printf "%.2f %d %d\n", $1 + $2, $3, s}'
}

wages() {
    awk -v n="$1" 'BEGIN {
        for (i = 0; i < n; i++)
            printf "%d.%02d,%d.%02d\n", 2000 + (i * 7919) % 98000, i % 100, (i * 31) % 3000, (i * 7) % 100
    }'
}
wages 1000000 > "$work/plain.csv"
{ echo 5000; echo '"6000'; wages 999998; } > "$work/quote.csv"
{ echo 5000; head -c $((64 << 20)) /dev/zero | tr '\0' x; echo; echo 6000; } > "$work/line.csv"
{ echo 5000; head -c $((64 << 20)) /dev/zero | tr '\0' ,; echo; echo 6000; } > "$work/commas.csv"
{ echo 5000; head -c $((16 << 20)) /dev/zero | tr '\0' x; echo; echo 6000; } > "$work/longest.csv"

printf '%-34s %-10s %8s %12s %6s\n' table build cpu_s peak_kB exit
for table in plain quote line commas longest; do
    for which in this other; do
        program="$cli"
        [ "$which" = other ] && program="$other"
        [ -n "$program" ] || continue
        read -r s peak status < <(measure "$program" wage --batch "$work/$table.csv")
        printf '%-34s %-10s %8s %12s %6s\n' "$table.csv" "$which" "$s" "$peak" "$status"
        if [ "$table" = quote ]; then
            read -r s peak status < <(measure "$program" wage --batch - < <(cat "$work/$table.csv"))
            printf '%-34s %-10s %8s %12s %6s\n' "$table.csv through a pipe" "$which" "$s" "$peak" \
                "$status"
        fi
    done
done
