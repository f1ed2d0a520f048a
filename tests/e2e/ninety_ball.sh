#!/usr/bin/env bash
# The 90-ball side in the real program: the start window's 90-ball choice, a few calls with real clicks,
# the auto-caller, the game-type chooser and the ticket sheets, then Exit back to the start window and Exit
# out of the program. Screenshots of each step land in the output folder.
# Usage: ninety_ball.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

CALLER="Orvik Bingo Caller - 90 Number Edition"
CHOOSER="Choose A Game From The Options Below - Click On It To Set The Game  Up."
SHEETS="Print A Bingo Pattern "

# Clicks the middle of a control given by its Left, Top, Width and Height in twips. The pointer leaves
# first, since a synced move to where it already stands waits in vain.
click_control() {
  xdotool mousemove 0 0
  click_twips "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2))
}

# Cuts a part of a window, given in twips of its client area, out of a screenshot.
crop_twips() {
  local id="$1" shot="$2" x="$3" y="$4" w="$5" h="$6" out="$7"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  convert "$shot" -crop "$((w / 15))x$((h / 15))+$((X + x / 15))+$((Y + y / 15))" +repage "$out"
}

# True when two pictures differ in more than a few pixels.
differ() {
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  n=${n%% *}
  [ "${n%.*}" -gt 20 ]
}

start_x
start_app "$PROGRAM"

welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not appear"
screenshot "$OUT/01-start-window.png"

# The 90-ball choice opens the caller and hides the start window.
click_control "$welcome" 600 4440 10215 2640
caller=$(find_window "$CALLER") || fail "the 90-ball caller did not appear"
wait_window_gone "Welcome To Orvik Bingo Caller" || fail "the start window did not hide"
screenshot "$OUT/02-caller-start.png"
crop_twips "$caller" "$OUT/02-caller-start.png" 200 240 2865 2520 "$OUT/big-before.png"
crop_twips "$caller" "$OUT/02-caller-start.png" 6500 0 2565 1140 "$OUT/count-before.png"

# Three calls with the call button.
for _ in 1 2 3; do click_control "$caller" 360 5640 2310 960; done
screenshot "$OUT/03-after-three-calls.png"
crop_twips "$caller" "$OUT/03-after-three-calls.png" 200 240 2865 2520 "$OUT/big-after.png"
crop_twips "$caller" "$OUT/03-after-three-calls.png" 6500 0 2565 1140 "$OUT/count-after.png"
differ "$OUT/big-before.png" "$OUT/big-after.png" || fail "the big number did not change after the calls"
differ "$OUT/count-before.png" "$OUT/count-after.png" || fail "the call count did not change after the calls"

# The auto-caller on at two seconds calls by itself; then off again.
for _ in 1 2 3 4 5 6 7; do click_control "$caller" 6465 5640 630 285; done
click_control "$caller" 1680 6720 1485 1005
sleep 2.6
screenshot "$OUT/04-auto-caller-on.png"
crop_twips "$caller" "$OUT/04-auto-caller-on.png" 6500 0 2565 1140 "$OUT/count-auto.png"
differ "$OUT/count-after.png" "$OUT/count-auto.png" || fail "the auto-caller made no call"
click_control "$caller" 1680 6720 1485 1005

# The game-type chooser: one line, shown on both windows.
click_control "$caller" 12480 5760 1920 1470
chooser=$(find_window "$CHOOSER") || fail "the game-type chooser did not appear"
click_control "$chooser" 720 120 11640 2250
screenshot "$OUT/05-chooser-one-line.png"

# The ticket sheets: one generated and shown, then closed.
click_control "$chooser" 240 7680 3330 1140
sheets=$(find_window "$SHEETS") || fail "the ticket-sheet window did not appear"
click_control "$sheets" 240 4920 2565 810
screenshot "$OUT/06-ticket-sheet.png"
click_control "$sheets" 960 7320 1035 885
wait_window_gone "$SHEETS" || fail "the ticket-sheet window did not close"
click_control "$chooser" 11040 7680 1920 1125
wait_window_gone "$CHOOSER" || fail "the chooser did not close"
screenshot "$OUT/07-caller-one-line.png"

# Exit goes back to the start window, whose Exit ends the program.
click_control "$caller" 13560 8040 1035 885
wait_window_gone "$CALLER" || fail "the caller did not close"
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not come back"
screenshot "$OUT/08-back-to-start.png"
click_control "$welcome" 3240 7440 4890 900
wait_app_exit
echo "end-to-end run passed; screenshots in $OUT"
