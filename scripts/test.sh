#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite headless:
# the program as it ships (build/, compiler warnings as errors), the format
# and static checks (scripts/lint.sh), its .deb package and desktop files, each
# fuzzer for a bounded time (FUZZ_SECONDS, 30 by default), the suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, a short smoke run of the
# benchmarks (no pass/fail figures), and last the whole suite on the program as
# it ships, with the builds of the project another way (build/full-suite).
#
# clang-tidy, the longest of the checks, runs beside the stages after the
# build, at the lowest priority: it takes the cores they leave idle (a fuzzer
# uses one of the two) without slowing them. Its report is printed when it
# ends, before the suite; the time of each stage is printed as it ends.
set -euo pipefail
cd "$(dirname "$0")/.."

timings=()
# stage NAME COMMAND...: runs the command and notes how long it took.
stage() {
    local name="$1" start=$SECONDS
    shift
    "$@"
    timings+=("$(printf '%-22s %5d s' "$name" $((SECONDS - start)))")
    echo "== test.sh: $name took $((SECONDS - start)) s"
}

stage "install-deps.sh" bash scripts/install-deps.sh

# The builds of the suite that compile the project's sources again (another
# generator, as a subproject, without the font) take the objects the main
# build leaves in ccache (CMakeLists.txt). The subproject compiles without the
# project's warning flags, which change no object; they are left out of the
# cache's key here only, where the main build, which makes warnings errors,
# always compiles a source first.
export CCACHE_IGNOREOPTIONS="-Wall -Wextra -Werror"
build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
        -DQINGHE_WARNINGS_AS_ERRORS=ON
    cmake --build build --parallel 2
}
stage "configure and build" build
stage "clang-format" bash scripts/lint.sh build format

set -m # clang-tidy in a process group of its own, to end it with the script
nice -n 19 bash scripts/lint.sh build tidy </dev/null >build/clang-tidy.log 2>&1 &
tidy=$!
tidy_start=$SECONDS
set +m
trap 'kill -- -"$tidy" 2>/dev/null || true' EXIT

stage "package-check.sh" bash scripts/package-check.sh build
stage "fuzz.sh" bash scripts/fuzz.sh
stage "sanitize.sh" bash scripts/sanitize.sh
stage "benchmark smoke run" env QT_QPA_PLATFORM=offscreen build/bench/qinghe_bench \
    --benchmark_min_time=0.01 --benchmark_filter='FormatAmount|ParseAmount|Rule/Salary$|MainWindow|/0/'

waited=$SECONDS
tidy_status=0
wait "$tidy" || tidy_status=$?
cat build/clang-tidy.log
timings+=("$(printf '%-22s %5d s (%d s after the stages above)' "clang-tidy" \
    $((SECONDS - tidy_start)) $((SECONDS - waited)))")
[ "$tidy_status" -eq 0 ] || exit "$tidy_status"

echo "== test.sh: time of each stage"
printf '   %s\n' "${timings[@]}"
echo "   until the suite: $SECONDS s"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/full-suite --output-on-failure --parallel 2
