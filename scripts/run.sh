#!/usr/bin/env bash
# Installs what is missing, builds the program and the plug-in of its Tools
# windows (not the test suite: scripts/test.sh builds that) and starts the
# calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel 2 --target qinghe qinghe_extras
exec build/src/qinghe "$@"
