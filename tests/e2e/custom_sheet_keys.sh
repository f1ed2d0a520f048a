#!/usr/bin/env bash
# Lists driven by keys and the card sheet of a custom pattern, in the real program: in the chooser's list of
# saved patterns the Down key plays the pattern it reaches (saved under a name today's rules refuse), Print
# Bingo Cards shades the sheet for it; in the sheet's own list End and Home shade the sheet for the games they
# reach; a pattern made in the editor and played with Done shades the sheet as the caller's card shows it.
# No message comes up on the way. The program runs from a copy in the output folder, with a store of its own.
# Usage: custom_sheet_keys.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

CHOOSER="Choose A Game From The Options Below - Click On It To Set The Game  Up."
SHEET="Card Generator  - Card Printer - 75 Number Version"
EDITOR="Create A Custom Game Pattern"

HOME_DIR="$OUT/program"
rm -rf "$HOME_DIR"
mkdir -p "$HOME_DIR/CustomGames" "$HOME_DIR/GeneratedCards"
copy_program "$HOME_DIR"

# A pattern file whose "red" cells are those given, the others "blue".
pattern() {
  local file="$1" k
  shift
  : >"$file"
  for k in $(seq 1 25); do
    if [[ " $* " == *" $k "* ]]; then printf 'red\r\n' >>"$file"; else printf 'blue\r\n' >>"$file"; fi
  done
}
pattern "$HOME_DIR/CustomGames/Corners.txt" 1 5 21 25
pattern "$HOME_DIR/CustomGames/Bob (2).txt" 1 2 3 4 5
printf 'Corners\r\nBob (2)\r\n' >"$HOME_DIR/CustomGames/GameList.txt"

click_middle() {
  xdotool mousemove 0 0
  click_twips "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2))
}

no_message() {
  ! box_showing || fail "a message came up: $1"
}

# Whether each cell of card 1 of the sheet is white (w) or grey (g), cells 1 to 25, read from a screenshot at
# the top of each cell, above its number.
card1() {
  local id="$1" shot="$2" k c r colour out=""
  eval "$(xdotool getwindowgeometry --shell "$id")"
  for k in $(seq 1 25); do
    c=$(((k - 1) / 5))
    r=$(((k - 1) % 5))
    colour=$(convert "$shot" -crop "1x1+$((X + (3840 + 240 + 600 * c + 187) / 15))+$((Y + (1800 + 840 + 480 * r + 20) / 15))" \
      -format '%[hex:p{0,0}]' info:)
    if [ "$colour" = "FFFFFF" ]; then out+=w; else out+=g; fi
  done
  echo "$out"
}

expect_card1() {
  local shot="$OUT/$1.png" got
  screenshot "$shot"
  got=$(card1 "$sheet" "$shot")
  [ "$got" = "$2" ] || fail "$1: card 1 reads $got where $2 was expected"
}

start_x
open_caller75 "$HOME_DIR/$(basename "$PROGRAM")"
press_key "$caller" g
chooser=$(find_window "$CHOOSER") || fail "the chooser did not appear"

# The first saved pattern by a click, the next one by the Down key: the caller plays it, with no message.
click_twips "$chooser" $((12360 + 900)) $((4560 + 150))
find_window "Orvik Bingo Caller 5.0 - CUSTOM PATTERN" >/dev/null || fail "the caller's caption did not change"
press_key "$chooser" Down
no_message "choosing \"Bob (2)\" by a key"
screenshot "$OUT/01-chosen-by-key.png"

# Print Bingo Cards: column B white on the sheet, the rest grey.
click_middle "$chooser" 8040 120 4080 480
sheet=$(find_window "$SHEET") || fail "the card sheet did not appear"
sleep 1
no_message "the sheet of \"Bob (2)\""
expect_card1 02-sheet-of-bob wwwwwgggggggggggggggggggg

# The sheet's own list: a click on its first game, then End (the last saved pattern) and Home.
click_twips "$sheet" 1000 $((1080 + 8 * 15))
expect_card1 03-no-pattern wwwwwwwwwwwwwwwwwwwwwwwww
press_key "$sheet" End
expect_card1 04-end-bob wwwwwgggggggggggggggggggg
press_key "$sheet" Up
expect_card1 05-up-corners wgggwgggggggggggggggwgggw
press_key "$sheet" Home
expect_card1 06-home-no-pattern wwwwwwwwwwwwwwwwwwwwwwwww
click_middle "$sheet" 1080 7560 1035 885
wait_window_gone "$SHEET" || fail "the card sheet did not close"

# A pattern made in the editor and played with Done, never saved: the sheet shows the caller's cells.
click_middle "$chooser" 120 120 4080 480
editor=$(find_window "$EDITOR") || fail "the editor did not appear"
for k in 3 9 13; do
  c=$(((k - 1) / 5))
  r=$(((k - 1) % 5))
  click_twips "$editor" $((3720 + 1080 * c + 517)) $((1200 + 840 * r + 427))
done
click_middle "$editor" 7680 6720 2310 465
wait_window_gone "$EDITOR" || fail "Done left the editor open"
click_middle "$chooser" 8040 120 4080 480
sheet=$(find_window "$SHEET") || fail "the card sheet did not come back"
sleep 1
no_message "the sheet of a pattern made in the editor"
expect_card1 07-sheet-of-done ggwgggggwgggwgggggggggggg
echo "end-to-end run passed; screenshots in $OUT"
