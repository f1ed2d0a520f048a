#!/usr/bin/env bash
# Builds what is needed and starts Orvik Bingo Caller.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)" --target orvik-bingo

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Orvik Bingo Caller is a desktop program and needs a display; none is set (DISPLAY is empty)." >&2
  echo "Run ./run.sh from a desktop session." >&2
  exit 1
fi
exec build/orvik-bingo
