#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite headless:
# the program as it ships (build/, compiler warnings as errors), the format
# and static checks (scripts/lint.sh), its .deb package and desktop files, each
# fuzzer for a bounded time (FUZZ_SECONDS, 30 by default), the suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, a short smoke run of the
# benchmarks (no pass/fail figures), and last the whole suite on the program as
# it ships, with the builds of the project another way (build/full-suite).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON \
    -DQINGHE_WARNINGS_AS_ERRORS=ON
cmake --build build --parallel 2
bash scripts/lint.sh build
bash scripts/package-check.sh build
bash scripts/fuzz.sh
bash scripts/sanitize.sh
QT_QPA_PLATFORM=offscreen build/bench/qinghe_bench --benchmark_min_time=0.01 --benchmark_filter='FormatAmount|ParseAmount|Rule/Salary$|MainWindow|/0/'
QT_QPA_PLATFORM=offscreen ctest --test-dir build/full-suite --output-on-failure --parallel 2
