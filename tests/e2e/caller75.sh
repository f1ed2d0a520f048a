#!/usr/bin/env bash
# The 75-ball caller in a real X server: chosen on the start window, found by its caption, called from by
# real clicks and keys, resized, and left by its Exit; then the program ends by the start window's Exit.
# Usage: caller75.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

start_x
open_caller75 "$PROGRAM"
wait_window_gone "Welcome To Orvik Bingo Caller" || fail "the start window stayed on screen"
screenshot "$OUT/01-caller-start.png"

# Three calls by the C key, one by the Call A Number button.
for _ in 1 2 3; do press_key "$caller" c; done
click_twips "$caller" $((210 + 2310 / 2)) $((4830 + 960 / 2))
screenshot "$OUT/02-after-four-calls.png"

# The called view, then the options bar.
click_twips "$caller" $((6240 + 1920 / 2)) $((6600 + 1470 / 2))
click_twips "$caller" $((1920 / 2)) $((8520 + 450 / 2))
screenshot "$OUT/03-called-view-options.png"

# One and a half times as wide: every control follows.
eval "$(xdotool getwindowgeometry --shell "$caller")"
xdotool windowsize --sync "$caller" $((WIDTH * 3 / 2)) "$HEIGHT" || xdotool windowsize "$caller" $((WIDTH * 3 / 2)) "$HEIGHT"
sleep 1
screenshot "$OUT/04-wider.png"

# Exit: back to the start window, whose Exit ends the program.
eval "$(xdotool getwindowgeometry --shell "$caller")"
click_twips "$caller" $(((13560 + 1035 / 2) * WIDTH / 976)) $((7200 + 885 / 2))
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not come back"
wait_window_gone "Orvik Bingo Caller 5.0 - NO PATTERN" || fail "the caller stayed on screen"
click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
wait_app_exit
echo "end-to-end run passed; screenshots in $OUT"
