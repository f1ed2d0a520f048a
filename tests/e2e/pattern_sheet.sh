#!/usr/bin/env bash
# The pattern sheet in the real program: the first pattern chosen (All Around The Free) loads the hidden
# sheet, whose greying sets the caller up for the game, and the caller ends as the chooser's own set-up
# leaves it: columns B and O dark on the board. The sheet never comes on screen, a later choice (Small
# Diamond) follows, calls go on, and the program still ends cleanly by the start window's Exit.
# Usage: pattern_sheet.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

CHOOSER="Choose A Game From The Options Below - Click On It To Set The Game  Up."
SHEET="Print A Bingo Pattern"

# The mean brightness (0 to 1) of a part of a window, given in twips of its client area.
brightness() {
  local id="$1" x="$2" y="$3" w="$4" h="$5" shot
  shot="$OUT/window-$id.png"
  import -window "$id" "$shot"
  convert "$shot" -crop "$((w / 15))x$((h / 15))+$((x / 15))+$((y / 15))" +repage -colorspace Gray \
    -format "%[fx:mean]" info:
}

# The board's row of lamps of a column (0 B .. 4 O): fifteen lamps 720 twips apart.
row_brightness() {
  brightness "$1" 3360 $((1320 + 720 * $2)) $((720 * 14 + 660)) 615
}

darker() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b * 0.8) }'
}

about_the_same() {
  awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d < 0.05) }'
}

sheet_on_screen() {
  [ -n "$(xdotool search --onlyvisible --name "^${SHEET}\$" 2>/dev/null || true)" ]
}

start_x
open_caller75 "$PROGRAM"
sleep 0.5
b_before=$(row_brightness "$caller" 0)
n_before=$(row_brightness "$caller" 2)
o_before=$(row_brightness "$caller" 4)

# The chooser, by its key; All Around The Free is the first pattern of the run.
press_key "$caller" g
chooser=$(find_window "$CHOOSER") || fail "the chooser did not open"
screenshot "$OUT/01-chooser.png"
click_twips "$chooser" $((6240 + 1050 / 2)) $((840 + 1215 / 2))
caller=$(find_window "Orvik Bingo Caller 5.0 - All Around The Free") || fail "All Around The Free was not set up"
sheet_on_screen && fail "the pattern sheet came on screen"
# Back to the caller, which the chooser covered.
click_twips "$chooser" $((10200 + 1920 / 2)) $((6600 + 1125 / 2))
wait_window_gone "$CHOOSER" || fail "the chooser stayed on screen"
screenshot "$OUT/02-all-around-the-free.png"
b_after=$(row_brightness "$caller" 0)
n_after=$(row_brightness "$caller" 2)
o_after=$(row_brightness "$caller" 4)
darker "$b_after" "$b_before" || fail "column B's lamps stayed lit ($b_before -> $b_after)"
darker "$o_after" "$o_before" || fail "column O's lamps stayed lit ($o_before -> $o_after)"
about_the_same "$n_after" "$n_before" || fail "column N's lamps changed ($n_before -> $n_after)"

# Small Diamond next: the sheet, loaded already, follows without coming on screen.
press_key "$caller" g
chooser=$(find_window "$CHOOSER") || fail "the chooser did not open again"
click_twips "$chooser" $((3840 + 1050 / 2)) $((3480 + 1215 / 2))
caller=$(find_window "Orvik Bingo Caller 5.0 - Small Diamond") || fail "Small Diamond was not set up"
sheet_on_screen && fail "the pattern sheet came on screen"
# Back to the caller, and a few calls.
click_twips "$chooser" $((10200 + 1920 / 2)) $((6600 + 1125 / 2))
wait_window_gone "$CHOOSER" || fail "the chooser stayed on screen"
for _ in 1 2 3 4 5; do press_key "$caller" c; done
screenshot "$OUT/03-small-diamond-calls.png"
darker "$(row_brightness "$caller" 0)" "$b_before" || fail "column B came back on the board"

# Exit to the start window, whose Exit ends the program with the hidden sheet still loaded.
click_twips "$caller" $((13560 + 1035 / 2)) $((7200 + 885 / 2))
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not come back"
click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
wait_app_exit
echo "end-to-end run passed; screenshots in $OUT"
