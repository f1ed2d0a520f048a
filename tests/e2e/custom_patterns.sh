#!/usr/bin/env bash
# Custom patterns in a real X server: the host opens the editor from the chooser, designs a pattern with real
# clicks, leaves a column out, types a name and saves it (the bytes on disk are checked), chooses the saved
# pattern from the chooser's list (the caller's caption changes), opens the large pattern window, and deletes
# the pattern after the confirmation. The program runs from a copy in the output folder, so that the files it
# writes start from nothing and stay apart from the build.
# Usage: custom_patterns.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

HOME_DIR="$OUT/program"
rm -rf "$HOME_DIR"
mkdir -p "$HOME_DIR"
copy_program "$HOME_DIR"
STORE="$HOME_DIR/CustomGames"

start_x
open_caller75 "$HOME_DIR/$(basename "$PROGRAM")"

# G opens the chooser; its top-left button opens the editor.
press_key "$caller" g
chooser=$(find_window "Choose A Game From The Options Below - Click On It To Set The Game  Up.") ||
  fail "the chooser did not appear"
click_twips "$chooser" $((120 + 4080 / 2)) $((120 + 480 / 2))
editor=$(find_window "Create A Custom Game Pattern") || fail "the editor did not appear"

# Cells 1, 7, 13, 19 and 25 into the pattern, then column N out of play (13 goes grey with it).
cell() {
  local k="$1" c=$(( ($1 - 1) / 5 )) r=$(( ($1 - 1) % 5 ))
  click_twips "$editor" $((3720 + 1080 * c + 517)) $((1200 + 840 * r + 427))
}
for k in 1 7 13 19 25; do cell "$k"; done
click_twips "$editor" $((120 + 2250 / 2)) $((5400 + 525 / 2))
screenshot "$OUT/01-editor-designed.png"

# The name, then Save Pattern.
click_twips "$editor" $((10230 + 3015 / 2)) $((5120 + 405 / 2))
xdotool windowfocus --sync "$editor" 2>/dev/null || xdotool windowfocus "$editor"
xdotool type --delay 40 "Lucky Seven"
sleep 0.3
click_twips "$editor" $((10270 + 2940 / 2)) $((6000 + 975 / 2))
saved=$(find_window "You Game Has Been Saved!") || fail "the saved notice did not appear"
screenshot "$OUT/02-saved.png"
expected="$OUT/expected.txt"
: >"$expected"
for k in $(seq 1 25); do
  if [ "$k" -ge 11 ] && [ "$k" -le 15 ]; then word=grey
  elif [ "$k" -eq 1 ] || [ "$k" -eq 7 ] || [ "$k" -eq 19 ] || [ "$k" -eq 25 ]; then word=red
  else word=blue; fi
  printf '%s\r\n' "$word" >>"$expected"
done
cmp -s "$expected" "$STORE/Lucky Seven.txt" || fail "the pattern file does not hold the 25 words"
[ "$(od -An -c "$STORE/GameList.txt" | tr -d ' \n')" = 'LuckySeven\r\n' ] || fail "the list file does not hold the name"
click_twips "$saved" $((2280 + 2325 / 2)) $((4320 + 900 / 2))
wait_window_gone "You Game Has Been Saved!" || fail "the saved notice stayed"

# Cancel closes the editor; the chooser's list now offers the pattern, and a click on it sets the game up.
click_twips "$editor" $((5160 + 2310 / 2)) $((6720 + 465 / 2))
wait_window_gone "Create A Custom Game Pattern" || fail "Cancel left the editor open"
click_twips "$chooser" $((12360 + 900)) $((4560 + 150))
find_window "Orvik Bingo Caller 5.0 - CUSTOM PATTERN" >/dev/null || fail "the caller's caption did not change"
screenshot "$OUT/03-chosen-from-list.png"

# Back on the caller, Show Big Pattern opens the large window named for the custom pattern.
click_twips "$chooser" $((10200 + 1920 / 2)) $((6600 + 1125 / 2))
wait_window_gone "Choose A Game From The Options Below - Click On It To Set The Game  Up." || fail "the chooser stayed"
click_twips "$caller" $((12480 + 1905 / 2)) $((6480 + 675 / 2))
big=$(find_window "BIG PATTERN - Custom") || fail "the large pattern window did not appear"
screenshot "$OUT/04-big-pattern.png"
click_twips "$big" $((6480 + 1920 / 2)) $((5520 + 1125 / 2))
wait_window_gone "BIG PATTERN - Custom" || fail "Go Back left the large window open"

# Delete: load the pattern in the editor, press Delete Pattern, confirm with Yes.
press_key "$caller" g
chooser=$(find_window "Choose A Game From The Options Below - Click On It To Set The Game  Up.") ||
  fail "the chooser did not come back"
click_twips "$chooser" $((120 + 4080 / 2)) $((120 + 480 / 2))
editor=$(find_window "Create A Custom Game Pattern") || fail "the editor did not come back"
click_twips "$editor" $((10230 + 900)) $((1920 + 150))
click_twips "$editor" $((10270 + 2940 / 2)) $((7080 + 975 / 2))
confirm=$(find_window "Are You Sure You Want To Delete\\?") || fail "the confirmation did not appear"
screenshot "$OUT/05-confirm-delete.png"
click_twips "$confirm" $((1080 + 2325 / 2)) $((3000 + 900 / 2))
wait_window_gone "Are You Sure You Want To Delete\\?" || fail "the confirmation stayed"
[ ! -e "$STORE/Lucky Seven.txt" ] || fail "the pattern file was not deleted"
[ ! -s "$STORE/GameList.txt" ] || fail "the list file still names a pattern"

# Leave: the editor by Done, the chooser by Go Back, the caller by Exit, the program by the start window's Exit.
click_twips "$editor" $((7680 + 2310 / 2)) $((6720 + 465 / 2))
wait_window_gone "Create A Custom Game Pattern" || fail "Done left the editor open"
click_twips "$chooser" $((10200 + 1920 / 2)) $((6600 + 1125 / 2))
caller=$(find_window "Orvik Bingo Caller 5.0 - CUSTOM PATTERN") || fail "the caller is gone"
click_twips "$caller" $((13560 + 1035 / 2)) $((7200 + 885 / 2))
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not come back"
click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
wait_app_exit
echo "end-to-end run passed; screenshots in $OUT"
