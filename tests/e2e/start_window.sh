#!/usr/bin/env bash
# The real program in a real X server: started, found by its window captions, driven with real clicks and
# keys, photographed, and ended by its own Exit.
# Usage: start_window.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

start_x
start_app "$PROGRAM"

# The start window.
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not appear"
screenshot "$OUT/01-start-window.png"

# Exit ends the program.
click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
wait_app_exit
echo "end-to-end run passed; screenshots in $OUT"
