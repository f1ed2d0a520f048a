#!/usr/bin/env bash
# The 75-ball caller in a real X server: chosen on the start window, found by its caption, called from by
# real clicks and keys, switched to the called view, resized, and left by its Exit; then the program ends by
# the start window's Exit. The board is read off the screen after each step.
# Usage: caller75.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

# The lamps of the board in a screenshot, as 75 characters from B1 to O75: 1 lit, 0 dark. A dark lamp shows the
# backdrop's socket under it, whose colour is read near the lamp's top edge, clear of its number.
readonly SOCKET=16224E
lamps() {
  local shot="$1" format="" k x y out=""
  eval "$(xdotool getwindowgeometry --shell "$caller")"
  for k in $(seq 0 74); do
    # The design is 976 pixels wide; a wider window stretches its controls across.
    x=$((X + (3360 + 720 * (k % 15) + 330) * WIDTH / 976 / 15))
    y=$((Y + (1320 + 720 * (k / 15) + 75) / 15))
    format+="%[hex:p{$x,$y}] "
  done
  for colour in $(convert "$shot" -format "$format" info:); do
    if [ "$colour" = "$SOCKET" ]; then out+=0; else out+=1; fi
  done
  echo "$out"
}
count_of() { local s="${1//[^$2]/}"; echo "${#s}"; }

start_x
open_caller75 "$PROGRAM"
wait_window_gone "Welcome To Orvik Bingo Caller" || fail "the start window stayed on screen"
screenshot "$OUT/01-caller-start.png" "$caller"
start=$(lamps "$OUT/01-caller-start.png")
[ "$(count_of "$start" 1)" -eq 75 ] || fail "a fresh game shows $(count_of "$start" 1) lamps lit, not 75: $start"

# Three calls by the C key, one by the Call A Number button: in the uncalled view four lamps go dark.
for _ in 1 2 3; do press_key "$caller" c; done
click_twips "$caller" $((210 + 2310 / 2)) $((4830 + 960 / 2))
screenshot "$OUT/02-after-four-calls.png" "$caller"
uncalled=$(lamps "$OUT/02-after-four-calls.png")
[ "$(count_of "$uncalled" 0)" -eq 4 ] || fail "four calls darkened $(count_of "$uncalled" 0) lamps: $uncalled"

# The called view lights exactly the four numbers called; then the options bar opens over the bottom.
click_twips "$caller" $((6240 + 1920 / 2)) $((6600 + 1470 / 2))
click_twips "$caller" $((1920 / 2)) $((8520 + 450 / 2))
screenshot "$OUT/03-called-view-options.png" "$caller"
called=$(lamps "$OUT/03-called-view-options.png")
[ "$called" = "$(echo "$uncalled" | tr 01 10)" ] ||
  fail "the called view does not light the four numbers the uncalled view darkened: $called against $uncalled"

# One and a half times as wide: every control follows, and the board still shows the same four calls.
eval "$(xdotool getwindowgeometry --shell "$caller")"
xdotool windowsize --sync "$caller" $((WIDTH * 3 / 2)) "$HEIGHT" || xdotool windowsize "$caller" $((WIDTH * 3 / 2)) "$HEIGHT"
sleep 1
screenshot "$OUT/04-wider.png" "$caller"
eval "$(xdotool getwindowgeometry --shell "$caller")"
[ "$WIDTH" -gt 1400 ] || fail "the caller did not grow: $WIDTH pixels wide"
[ "$(lamps "$OUT/04-wider.png")" = "$called" ] || fail "the wider board does not show the calls: $(lamps "$OUT/04-wider.png")"

# Exit: back to the start window, whose Exit ends the program.
click_twips "$caller" $(((13560 + 1035 / 2) * WIDTH / 976)) $((7200 + 885 / 2))
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not come back"
wait_window_gone "Orvik Bingo Caller 5.0 - NO PATTERN" || fail "the caller stayed on screen"
click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
wait_app_exit
echo "end-to-end run passed; screenshots in $OUT"
