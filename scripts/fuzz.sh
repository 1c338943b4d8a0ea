#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for FUZZ_SECONDS (default 30)
# from the committed seed corpus. New inputs go to build-fuzz/corpus, not to
# the repository. Run longer with e.g. FUZZ_SECONDS=3600 bash scripts/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link"
# Without ccache: nothing else compiles with these flags.
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQINGHE_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
    -DQINGHE_COMPILER_CACHE=OFF -DCMAKE_CXX_FLAGS="$flags"
cmake --build build-fuzz --parallel 2
for name in parse_amount format calculations batch_csv cli_batch taxyear settlement year_file payroll; do
    work="build-fuzz/corpus/$name"
    mkdir -p "$work"
    echo "== fuzz_$name for ${seconds}s"
    "build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
        -max_len=4096 "$work" "fuzz/corpus/$name" 2>&1 | tail -n 12
done
echo "fuzzing: all targets ran ${seconds}s without a broken invariant"
