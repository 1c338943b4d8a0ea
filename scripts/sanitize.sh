#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it headless. Any report fails the run; only leaks inside the system
# libraries are suppressed (tests/sanitizers/lsan.supp says why, line by line).
# The tests that build the project another way are not among those of the
# build folder (tests/CMakeLists.txt): the suite on the main build runs them.
# Built without the benchmarks, which the suite does not run, and without
# ccache, since nothing else compiles with these flags; debugging information
# is line tables only (-g1), all that the reports' stack traces need.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DBUILD_TESTING=ON -DQINGHE_BENCHMARKS=OFF -DQINGHE_COMPILER_CACHE=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-asan --parallel 2
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --parallel 2
