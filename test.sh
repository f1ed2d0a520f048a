#!/usr/bin/env bash
# Builds the program and runs every test: the unit and window tests on Qt's offscreen platform, and the
# end-to-end runs of the real program in a private X server. Then the unit and window tests again, built
# with AddressSanitizer and UndefinedBehaviorSanitizer (the end-to-end runs stay with the normal build).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)"
# A second build of the same tree has nothing to do: a step it runs again would run in every build.
again=$(cmake --build build --parallel "$(nproc)")
if grep -E 'Generating|Building|Linking' <<<"$again"; then
  echo "A build with nothing changed ran the steps above." >&2
  exit 1
fi
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Release -DORVIK_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$(nproc)"
# The leak checker reads no thread's own storage (use_tls=0): walking the storage a loaded print plug-in sets up
# crashes this compiler's leak checker at exit. What the print system and GLib hold there is listed in lsan.supp.
LSAN_OPTIONS=use_tls=0:suppressions="$PWD/tests/lsan.supp" \
ASAN_OPTIONS=abort_on_error=0:detect_stack_use_after_return=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" -E '^e2e\.'
