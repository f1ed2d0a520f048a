#!/usr/bin/env bash
# The card tracker in the real program: two generated cards lie in the program's folder; the host plays Four
# Corners, calls every B and O number, opens the tracker with Check Card and checks a card by typing its
# number: it wins, its four corners red and the rest grey. A sheet printed from the chooser's Print Bingo
# Cards adds six cards, and one of them, checked by the number the sheet gave it, wins too. Full Card is chosen next, a fresh game: the other
# card checked is no winner and nothing of the first check is left. A number that names no card gets the
# missing-file message; Exit closes the tracker, and the program ends by the Exits.
# Usage: card_tracker.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

CHOOSER="Choose A Game From The Options Below - Click On It To Set The Game  Up."
TRACKER="Orvik Bingo Caller - Card Tracker - Four Corners"

# The program runs from a folder of its own, which holds the card files it reads.
FOLDER="$OUT/program"
rm -rf "$FOLDER"
mkdir -p "$FOLDER/GeneratedCards"
copy_program "$FOLDER"

# A card file as the card sheet writes it: 25 lines ended by CR LF, column by column, line 13 "Free".
# Card 123456 holds B 1-5, I 16-20, N 31 32 34 35, G 46-50, O 61-65; card 222222 five more in each cell.
write_card() {
  local number="$1" shift_by="$2" lines=() c r
  for c in 0 1 2 3 4; do
    for r in 1 2 3 4 5; do
      if [ "$c" -eq 2 ] && [ "$r" -eq 3 ]; then lines+=("Free"); else lines+=($((15 * c + r + shift_by))); fi
    done
  done
  printf '%s\r\n' "${lines[@]}" >"$FOLDER/GeneratedCards/$number.txt"
}
write_card 123456 0
write_card 222222 5

# The colour of one pixel of a screenshot, as "r,g,b".
pixel() {
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# The colour of tracker cell k in a screenshot: a point low in the cell, clear of its figures.
cell_colour() {
  local id="$1" shot="$2" k="$3"
  local c=$(((k - 1) / 5)) r=$(((k - 1) % 5))
  local lefts=(240 1560 2880 4200 5520) tops=(1200 2280 3360 4440 5520)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  pixel "$shot" $((X + (4080 + ${lefts[$c]} + 90) / 15)) $((Y + (240 + ${tops[$r]} + 900) / 15))
}

# Cuts a part of a window, given in twips of its client area, out of a screenshot.
crop_twips() {
  local id="$1" shot="$2" x="$3" y="$4" w="$5" h="$6" out="$7"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  convert "$shot" -crop "$((w / 15))x$((h / 15))+$((X + x / 15))+$((Y + y / 15))" +repage "$out"
}

# Types a card number into the tracker's box and presses Enter.
check_card() {
  local id="$1" number="$2"
  click_twips "$id" $((120 + 2295 / 2)) $((5760 + 525 / 2))
  xdotool type --delay 50 "$number"
  xdotool key Return
  sleep 0.6
}

start_x
open_caller75 "$FOLDER/orvik-bingo"

# Four Corners from the chooser (the G key opens it), then back to the caller.
press_key "$caller" g
chooser=$(find_window "$CHOOSER") || fail "the chooser did not open"
click_twips "$chooser" $((2640 + 1050 / 2)) $((840 + 1215 / 2))
click_twips "$chooser" $((10200 + 1920 / 2)) $((6600 + 1125 / 2))
wait_window_gone "$CHOOSER" || fail "the chooser stayed open"
caller=$(find_window "Orvik Bingo Caller 5.0 - Four Corners") || fail "Four Corners was not chosen"

# Every B and O number: thirty calls by the C key.
xdotool windowfocus --sync "$caller" 2>/dev/null || xdotool windowfocus "$caller"
for _ in $(seq 1 30); do
  xdotool key c
  sleep 0.15
done
sleep 0.5
screenshot "$OUT/01-thirty-calls.png"

# The options bar, then Check Card.
click_twips "$caller" $((1920 / 2)) $((8520 + 450 / 2))
click_twips "$caller" $((4320 + 3015 / 2)) $((8230 + 765 / 2))
tracker=$(find_window "$TRACKER") || fail "Check Card did not open the tracker for Four Corners"
screenshot "$OUT/02-tracker-open.png"
[ "$(cell_colour "$tracker" "$OUT/02-tracker-open.png" 1)" = "255,255,255" ] || fail "a corner is not white before the check"
[ "$(cell_colour "$tracker" "$OUT/02-tracker-open.png" 2)" = "64,64,64" ] || fail "a cell outside the pattern is not grey"

# Card 123456: its four corners called, a winner.
check_card "$tracker" 123456
screenshot "$OUT/03-winning-card.png"
for k in 1 5 21 25; do
  [ "$(cell_colour "$tracker" "$OUT/03-winning-card.png" "$k")" = "255,0,0" ] || fail "corner $k is not marked red"
done
for k in 2 3 4 13 22; do
  [ "$(cell_colour "$tracker" "$OUT/03-winning-card.png" "$k")" = "64,64,64" ] || fail "cell $k outside the pattern is not grey"
done
eval "$(xdotool getwindowgeometry --shell "$tracker")"
[ "$(pixel "$OUT/03-winning-card.png" $((X + (4080 + 60) / 15)) $((Y + (6960 + 1250) / 15)))" = "255,0,0" ] ||
  fail "the verdict is not shown"
crop_twips "$tracker" "$OUT/03-winning-card.png" 4080 6960 6855 1335 "$OUT/verdict-win.png"

# A sheet of six cards from the chooser's Print Bingo Cards; one of its cards, typed by its number, wins Four
# Corners as well, since every B and O number is called.
press_key "$caller" g
chooser=$(find_window "$CHOOSER") || fail "the chooser did not open for Print Bingo Cards"
click_twips "$chooser" $((8040 + 4080 / 2)) $((120 + 480 / 2))
SHEET="Card Generator  - Card Printer - 75 Number Version"
sheet=$(find_window "$SHEET") || fail "Print Bingo Cards did not open the card sheet"
generated=$(find "$FOLDER/GeneratedCards" -maxdepth 1 -regex '.*/[1-9][0-9][0-9][0-9][0-9][0-9]\.txt' \
  ! -name 123456.txt ! -name 222222.txt | sort)
[ "$(echo "$generated" | grep -c .)" -eq 6 ] || fail "the sheet did not save six card files"
sheet_card=$(basename "$(echo "$generated" | head -n 1)" .txt)
click_twips "$sheet" $((1080 + 1035 / 2)) $((7560 + 885 / 2))
wait_window_gone "$SHEET" || fail "the card sheet did not close"
click_twips "$chooser" $((10200 + 1920 / 2)) $((6600 + 1125 / 2))
wait_window_gone "$CHOOSER" || fail "the chooser stayed open"
check_card "$tracker" "$sheet_card"
screenshot "$OUT/03b-sheet-card.png"
for k in 1 5 21 25; do
  [ "$(cell_colour "$tracker" "$OUT/03b-sheet-card.png" "$k")" = "255,0,0" ] || fail "corner $k of card $sheet_card is not red"
done
eval "$(xdotool getwindowgeometry --shell "$tracker")"
[ "$(pixel "$OUT/03b-sheet-card.png" $((X + (4080 + 60) / 15)) $((Y + (6960 + 1250) / 15)))" = "255,0,0" ] ||
  fail "card $sheet_card from the sheet gets no verdict"

# Full Card chosen while the tracker is open: a fresh game with nothing called. Card 222222 is no winner, and
# nothing of the first card or of Four Corners is left on the tracker's card.
press_key "$caller" g
chooser=$(find_window "$CHOOSER") || fail "the chooser did not open again"
click_twips "$chooser" $((8640 + 1050 / 2)) $((840 + 1215 / 2))
click_twips "$chooser" $((10200 + 1920 / 2)) $((6600 + 1125 / 2))
wait_window_gone "$CHOOSER" || fail "the chooser stayed open"
TRACKER="Orvik Bingo Caller - Card Tracker - Full Card"
tracker=$(find_window "$TRACKER") || fail "the tracker does not name Full Card"
check_card "$tracker" 222222
screenshot "$OUT/04-losing-card.png"
for k in 1 2 5 21 22 25; do
  [ "$(cell_colour "$tracker" "$OUT/04-losing-card.png" "$k")" = "255,255,255" ] || fail "cell $k of the second card is not white"
done
[ "$(cell_colour "$tracker" "$OUT/04-losing-card.png" 13)" = "255,0,0" ] || fail "the free centre does not count"
crop_twips "$tracker" "$OUT/04-losing-card.png" 4080 6960 6855 1335 "$OUT/verdict-lose.png"
differing=$(compare -metric AE "$OUT/verdict-win.png" "$OUT/verdict-lose.png" null: 2>&1 | awk '{print int($1)}' || true)
[ "${differing:-0}" -gt 200 ] ||
  fail "the verdict reads the same for the winning and the losing card"

# A number that names no card: the missing-file message, and the second card stays on show.
check_card "$tracker" 12ab56
box=$(find_window "Orvik Bingo Caller") || fail "no message for a number that names no card"
screenshot "$OUT/05-not-a-card-number.png"
xdotool windowfocus --sync "$box" 2>/dev/null || xdotool windowfocus "$box"
xdotool key Return
wait_window_gone "Orvik Bingo Caller" || fail "the message did not close"

# Exit closes the tracker; the caller's Exit and the start window's Exit end the program.
click_twips "$tracker" $((720 + 1035 / 2)) $((7440 + 885 / 2))
wait_window_gone "$TRACKER" || fail "the tracker's Exit did not close it"
click_twips "$caller" $((13560 + 1035 / 2)) $((7200 + 885 / 2))
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not come back"
click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
wait_app_exit
echo "end-to-end run passed; screenshots in $OUT"
