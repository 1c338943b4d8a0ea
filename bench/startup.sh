#!/usr/bin/env bash
# Start-up in one interface language against the bare Qt window, both started
# in that language's environment (LANG), the program with --language as well:
# the time to the window being mapped, to its first frame and the resident
# memory (scripts/measure-startup.py, the two alternating, each under an X
# server of its own), and with --instructions also the instructions each
# executes until it is idle (callgrind; they do not move with the machine's
# load). Goal: every figure within 1.15 times the bare window's. Not a test:
# run it by hand, on a quiet machine, once per language.
#
#   bash bench/startup.sh [--instructions] LANGUAGE [BUILD_DIR]
#
# LANGUAGE is a value of --language (zh, en, zh_TW ...); BUILD_DIR defaults to
# build (a Release build). RUNS (default 31) sets the runs of each. Needs the
# Debian packages xvfb python3-xlib dbus, and valgrind for --instructions.
set -euo pipefail
cd "$(dirname "$0")/.."

instructions=0
if [ "${1:-}" = "--instructions" ]; then
    instructions=1
    shift
fi
language="${1:?usage: bench/startup.sh [--instructions] LANGUAGE [BUILD_DIR]}"
build="${2:-build}"
runs="${RUNS:-31}"
program="$build/src/qinghe"
[ -x "$program" ] || { echo "build the program in $build first" >&2; exit 2; }

case "$language" in
    zh | zh_CN) locale=zh_CN.UTF-8 ;;
    en) locale=en_US.UTF-8 ;;
    *) locale="$language.UTF-8" ;;
esac

# The floor: a window of the calculator's size holding one label.
floor_build="$build/startup-floor"
if [ ! -x "$floor_build/qt_floor" ]; then
    cmake -S scripts/startup-floor -B "$floor_build" -DCMAKE_BUILD_TYPE=Release > /dev/null
    cmake --build "$floor_build" > /dev/null
fi
floor="$floor_build/qt_floor"

echo "language $language (LANG=$locale), $runs runs each, $(date -u '+%F %H:%M UTC')," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
python3 scripts/measure-startup.py -n "$runs" --label qt_floor --label "qinghe_$language" \
    --title '' --title '' "LANG=$locale $floor" \
    "LANG=$locale QT_QPA_PLATFORM=xcb $program --language $language"

[ "$instructions" = 1 ] || exit 0

# Instructions until idle: each under Xvfb and a session bus of its own, ended
# 20 s after its start (its instructions after the first frame are a few
# thousand).
work=$(mktemp -d)
cleanup() {
    if [ -f "$work/xvfb.pid" ]; then
        kill "$(cat "$work/xvfb.pid")" 2> /dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
display=""
for n in $(seq 150 250); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        display=":$n"
        break
    fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 2; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
echo $! > "$work/xvfb.pid"
sleep 1

count() {
    local name=$1
    shift
    DISPLAY=$display QT_QPA_PLATFORM=xcb LANG=$locale dbus-run-session -- \
        timeout -s TERM 20 valgrind --tool=callgrind --callgrind-out-file="$work/$name.%p" \
        "$@" > "$work/$name.log" 2>&1 || true
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/$name.log" | tail -n 1
}
floor_count=$(count floor "$floor")
program_count=$(count program "$program" --language "$language")
awk -v f="$floor_count" -v p="$program_count" -v l="$language" 'BEGIN {
    printf "instructions to idle: qt_floor %.1f M, qinghe_%s %.1f M, ratio %.2f\n",
           f / 1e6, l, p / 1e6, p / f }'
