#!/usr/bin/env bash
# A game list in a real X server: two games queued in the game manager (the first marked to start with a wild
# number), the first played to its end with real key presses, the second started, and the list ended.
# Usage: game_list.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

start_x
open_caller75 "$PROGRAM"

# The chooser by the key G, the game manager by its button.
press_key "$caller" g
chooser=$(find_window "Choose A Game From The Options Below - Click On It To Set The Game  Up.") ||
  fail "the pattern chooser did not open"
click_twips "$chooser" $((240 + 3330 / 2)) $((6600 + 1140 / 2))
manager=$(find_window "Bingo Game Manager") || fail "the game manager did not open"

# The catalogue's rows are 24 pixels high below its top edge (Top 600): Full Card Game is row 5, Big X Game
# row 1. The queue's first row is chosen and marked to start with a wild number.
row() { echo $((600 + 30 + 360 * $1 + 180)); }
click_twips "$manager" 1400 "$(row 5)"
click_twips "$manager" 1400 "$(row 1)"
click_twips "$manager" 5400 $((4320 + 30 + 180))
click_twips "$manager" $((8040 + 2580 / 2)) $((5340 + 960 / 2))
screenshot "$OUT/01-game-manager.png"
click_twips "$manager" $((480 + 1920 / 2)) $((6360 + 1125 / 2))
wait_window_gone "Bingo Game Manager" || fail "Go Back left the game manager open"

# Back to the caller, which shows the list; the first game starts with Start Next Game.
click_twips "$chooser" $((10200 + 1920 / 2)) $((6600 + 1125 / 2))
wait_window_gone "Choose A Game From The Options Below - Click On It To Set The Game  Up." ||
  fail "the chooser stayed open"
screenshot "$OUT/02-list-handed-over.png"
click_twips "$caller" $((120 + 1485 / 2)) $((6960 + 1005 / 2))
caller=$(find_window "Orvik Bingo Caller 5.0 - Full Card") || fail "Start Next Game did not set up Full Card"

# The first call is the wild number: its window shows the numbers called with it.
press_key "$caller" c
wild=$(find_window "Wild Numbers Called") || fail "the wild call showed no window"
screenshot "$OUT/03-wild-numbers.png"
click_twips "$wild" $((4680 + 2325 / 2)) $((6600 + 900 / 2))
wait_window_gone "Wild Numbers Called" || fail "OK left the wild numbers open"

# The rest of the game: every number called, and the finished game offered.
xdotool windowfocus --sync "$caller" 2>/dev/null || xdotool windowfocus "$caller"
sleep 0.2
for _ in $(seq 1 70); do
  xdotool key --delay 30 c
  [ -n "$(xdotool search --onlyvisible --name "^All Numbers Called" 2>/dev/null || true)" ] && break
done
finished=$(find_window "All Numbers Called - Would You Like To Start A New Game") ||
  fail "the first game did not come to its end"
screenshot "$OUT/04-first-game-finished.png"
# No: the game list goes on.
click_twips "$finished" $((3360 + 1845 / 2)) $((2400 + 720 / 2))
wait_window_gone "All Numbers Called - Would You Like To Start A New Game" || fail "No left the dialog open"

# The second game.
click_twips "$caller" $((120 + 1485 / 2)) $((6960 + 1005 / 2))
caller=$(find_window "Orvik Bingo Caller 5.0 - BIG X") || fail "Start Next Game did not set up the second game"
press_key "$caller" c
screenshot "$OUT/05-second-game.png"

# The list is used up: one more press returns to no pattern and ends the list.
click_twips "$caller" $((120 + 1485 / 2)) $((6960 + 1005 / 2))
caller=$(find_window "Orvik Bingo Caller 5.0 - NO PATTERN") || fail "the end of the list did not return to no pattern"
screenshot "$OUT/06-list-ended.png"

# Exit: back to the start window, whose Exit ends the program.
click_twips "$caller" $((13560 + 1035 / 2)) $((7200 + 885 / 2))
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not come back"
click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
wait_app_exit
echo "end-to-end run passed; screenshots in $OUT"
