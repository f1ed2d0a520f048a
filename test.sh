#!/usr/bin/env bash
# Builds the program and runs every test: the unit and window tests on Qt's offscreen platform, and the
# end-to-end run of the real program in a private X server.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
