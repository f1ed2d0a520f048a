#!/usr/bin/env bash
# The card sheet in the real program: opened from the pattern chooser's Print Bingo Cards, a first sheet saved
# (six card files and the registry on disk), a second one generated, a game chosen in the sheet's list and
# shaded in the medium grey, printing with no printer, all generated cards deleted (and nothing else), Exit.
# The program runs from a copy in the output folder, so that its cards land there and start from nothing.
# Usage: card_sheet.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

CHOOSER="Choose A Game From The Options Below - Click On It To Set The Game  Up."
SHEET="Card Generator  - Card Printer - 75 Number Version"
WARNING="Deleting Generated Cards - Do You Wish To Continue"

HOME_DIR="$OUT/program"
CARDS="$HOME_DIR/GeneratedCards"
REGISTRY="$CARDS/CardNumbersAlreadyGenerated.txt"
rm -rf "$HOME_DIR"
mkdir -p "$HOME_DIR"
copy_program "$HOME_DIR"

# Clicks the middle of a control given by its Left, Top, Width and Height in twips.
click_middle() {
  xdotool mousemove 0 0
  click_twips "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2))
}

card_files() { find "$CARDS" -maxdepth 1 -regex '.*/[1-9][0-9][0-9][0-9][0-9][0-9]\.txt' | sort; }

# Every card file: 25 lines ended by CR LF, "Free" on line 13, a number of its column on every other.
check_card_files() {
  local expected="$1" file n
  n=$(card_files | wc -l)
  [ "$n" -eq "$expected" ] || fail "$n card files where $expected were expected"
  for file in $(card_files); do
    [ "$(grep -c $'\r$' "$file")" -eq 25 ] || fail "$file does not hold 25 lines ended by CR LF"
    [ "$(sed -n 13p "$file" | tr -d '\r')" = "Free" ] || fail "line 13 of $file is not Free"
    tr -d '\r' <"$file" | awk 'NR != 13 {
        lo = int((NR - 1) / 5) * 15 + 1
        if ($0 !~ /^[1-9][0-9]?$/ || $0 < lo || $0 > lo + 14) exit 1
      }' || fail "$file holds a number outside its column"
    grep -qx "$(basename "$file" .txt)"$'\r' "$REGISTRY" || fail "$(basename "$file") is not in the registry"
  done
}

registry_lines() { grep -c $'\r$' "$REGISTRY"; }

start_x
start_app "$HOME_DIR/orvik-bingo"

# The 75-ball caller, its chooser (key G), and Print Bingo Cards.
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not appear"
click_middle "$welcome" 600 1320 10215 2640
caller=$(find_window "Orvik Bingo Caller 5.0 - NO PATTERN") || fail "the 75-ball caller did not appear"
press_key "$caller" g
chooser=$(find_window "$CHOOSER") || fail "the pattern chooser did not appear"
click_middle "$chooser" 8040 120 4080 480
# No folder of cards yet: the host is told it is made.
answer_box "the cards folder"
sheet=$(find_window "$SHEET") || fail "the card sheet did not appear"
sleep 1
screenshot "$OUT/01-card-sheet.png"
[ -d "$CARDS" ] || fail "the folder of cards was not made"
check_card_files 6
[ "$(registry_lines)" -eq 12 ] || fail "the registry holds $(registry_lines) numbers, not 12"

# Generate: six more cards.
click_middle "$sheet" 360 4680 2565 810
check_card_files 12
[ "$(registry_lines)" -eq 18 ] || fail "the registry holds $(registry_lines) numbers, not 18"

# Big X, the second game of the list, in the medium grey: on card 1 the cell of column I, row 1 is grey and
# the free centre white (looked at in the top of each cell, above its number).
click_twips "$sheet" 1000 $((1080 + 28 * 15))
click_middle "$sheet" 10680 600 615 375
screenshot "$OUT/02-big-x-medium-grey.png"
[ "$(pixel "$sheet" "$OUT/02-big-x-medium-grey.png" $((3840 + 840 + 187)) $((1800 + 840 + 20)))" = "808080" ] ||
  fail "card 1's cell I1 is not medium grey"
[ "$(pixel "$sheet" "$OUT/02-big-x-medium-grey.png" $((3840 + 1440 + 187)) $((1800 + 1800 + 20)))" = "FFFFFF" ] ||
  fail "card 1's free centre is not white"

# Print, where no printer is set up (a real one would get a page): the host is told, and nothing changes.
if ! { command -v lpstat >/dev/null && lpstat -d 2>/dev/null | grep -q "^system default destination:"; }; then
  before=$(card_files | xargs cat | md5sum)
  click_middle "$sheet" 360 5640 2565 810
  screenshot "$OUT/03-print-no-printer.png"
  answer_box "printing with no printer"
  [ "$(card_files | xargs cat | md5sum)" = "$before" ] || fail "printing changed the card files"
fi

# Delete every generated card: the warning, Yes; a file of the host's own stays.
echo "the host's own notes" >"$CARDS/notes.txt"
click_middle "$sheet" 360 6600 2565 810
warning=$(find_window "$WARNING") || fail "the delete warning did not appear"
screenshot "$OUT/04-delete-warning.png"
click_middle "$warning" 2400 6480 2325 900
wait_window_gone "$WARNING" || fail "the delete warning stayed open"
check_card_files 6
[ "$(registry_lines)" -eq 6 ] || fail "after deleting, the registry holds $(registry_lines) numbers, not 6"
[ -f "$CARDS/notes.txt" ] || fail "deleting the cards deleted the host's own file"
screenshot "$OUT/05-after-delete.png"

# Exit: the sheet closes; the registry keeps its numbers.
click_middle "$sheet" 1080 7560 1035 885
wait_window_gone "$SHEET" || fail "the card sheet did not close"
[ "$(registry_lines)" -eq 6 ] || fail "Exit changed the registry"

# Out of the program: the chooser's Go Back, the caller's Exit, the start window's Exit.
click_middle "$chooser" 10200 6600 1920 1125
wait_window_gone "$CHOOSER" || fail "the chooser did not close"
eval "$(xdotool getwindowgeometry --shell "$caller")"
click_twips "$caller" $(((13560 + 1035 / 2) * WIDTH / 976)) $((7200 + 885 / 2))
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not come back"
click_middle "$welcome" 3240 7440 4890 900
wait_app_exit
echo "end-to-end run passed; screenshots in $OUT"
