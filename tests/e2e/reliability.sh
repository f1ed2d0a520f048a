#!/usr/bin/env bash
# Damaged files and hostile names in the real program. The program's folder holds a list of saved patterns and
# a pattern file written with CR-only line ends, a card file written with LF-only line ends, and a list entry
# that is a path out of the folder, beside a file of that name. The host chooses the CR-only pattern from the
# chooser (it is played), chooses the path (a message, and nothing changes), tries to save a pattern under a
# premade game's name (a message, and nothing is written), and checks the LF-only card in the tracker (it is
# checked without a message). The files are as they were, and no file is written outside the folder.
# Usage: reliability.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

CHOOSER="Choose A Game From The Options Below - Click On It To Set The Game  Up."
EDITOR="Create A Custom Game Pattern"

FOLDER="$OUT/program"
rm -rf "$FOLDER" "$OUT/Escaped.txt"
mkdir -p "$FOLDER/CustomGames" "$FOLDER/GeneratedCards"
copy_program "$FOLDER"
printf 'Cr Only\r../Escaped\r' >"$FOLDER/CustomGames/GameList.txt"
for k in $(seq 1 25); do
  case $k in 1 | 7 | 13 | 19 | 25) printf 'red\r' ;; *) printf 'blue\r' ;; esac
done >"$FOLDER/CustomGames/Cr Only.txt"
printf 'not a pattern\r\n' >"$OUT/Escaped.txt"
for c in 0 1 2 3 4; do
  for r in 1 2 3 4 5; do
    if [ "$c" -eq 2 ] && [ "$r" -eq 3 ]; then printf 'Free\n'; else printf '%s\n' $((15 * c + r)); fi
  done
done >"$FOLDER/GeneratedCards/123456.txt"
# The sums of every file in the output folder but the program, the screenshots, the logs and the lists of sums.
sums() {
  (cd "$OUT" && find . -path ./program/orvik-bingo -prune -o -type f ! -name '*.png' ! -path ./app.log ! -path ./xvfb.log \
    ! -name 'before.txt' ! -name 'after.txt' -print0 | sort -z | xargs -0 md5sum)
}
before="$OUT/before.txt"
after="$OUT/after.txt"
sums >"$before"

# A message box on screen is answered with Return; none may be showing where none is expected.
answer_message() {
  find_window "$MESSAGE_BOX" >/dev/null || fail "$1: no message appeared"
  screenshot "$OUT/$2"
  answer_box "$1"
}
no_message() {
  sleep 1
  ! box_showing || fail "$1: a message appeared"
}

start_x
open_caller75 "$FOLDER/orvik-bingo"
press_key "$caller" g
chooser=$(find_window "$CHOOSER") || fail "the chooser did not appear"

# The list read with its CR-only line ends: two names; the first is played.
click_twips "$chooser" $((12360 + 900)) $((4560 + 150))
find_window "Orvik Bingo Caller 5.0 - CUSTOM PATTERN" >/dev/null || fail "the CR-only pattern was not played"
no_message "the CR-only pattern"
screenshot "$OUT/01-cr-only-pattern-played.png"

# The path in the list is no pattern: a message, and the game stays.
click_twips "$chooser" $((12360 + 900)) $((4560 + 420))
answer_message "the path in the list" "02-path-refused.png"
find_window "Orvik Bingo Caller 5.0 - CUSTOM PATTERN" >/dev/null || fail "the game changed"

# A premade game's name in the editor's name box: a message, and nothing saved.
click_twips "$chooser" $((120 + 4080 / 2)) $((120 + 480 / 2))
editor=$(find_window "$EDITOR") || fail "the editor did not appear"
click_twips "$editor" $((3720 + 517)) $((1200 + 427))
click_twips "$editor" $((10230 + 3015 / 2)) $((5120 + 405 / 2))
xdotool key ctrl+a BackSpace
xdotool type --delay 40 "Big X Game"
sleep 0.3
click_twips "$editor" $((10270 + 2940 / 2)) $((6000 + 975 / 2))
answer_message "a premade game's name" "03-premade-name-refused.png"
[ ! -e "$FOLDER/CustomGames/Big X Game.txt" ] || fail "a pattern was saved under a premade game's name"
click_twips "$editor" $((5160 + 2310 / 2)) $((6720 + 465 / 2))
wait_window_gone "$EDITOR" || fail "Cancel left the editor open"
click_twips "$chooser" $((10200 + 1920 / 2)) $((6600 + 1125 / 2))
wait_window_gone "$CHOOSER" || fail "the chooser stayed open"

# The LF-only card, checked in the tracker: read as its 25 lines, no message.
caller=$(find_window "Orvik Bingo Caller 5.0 - CUSTOM PATTERN") || fail "the caller is gone"
click_twips "$caller" $((1920 / 2)) $((8520 + 450 / 2))
click_twips "$caller" $((4320 + 3015 / 2)) $((8230 + 765 / 2))
tracker=$(find_window "Orvik Bingo Caller - Card Tracker - CUSTOM PATTERN") || fail "the tracker did not open"
click_twips "$tracker" $((120 + 2295 / 2)) $((5760 + 525 / 2))
xdotool type --delay 50 "123456"
xdotool key Return
no_message "the LF-only card"
screenshot "$OUT/04-lf-only-card-checked.png"

# Leave: the tracker, the caller and the program by their Exits.
click_twips "$tracker" $((720 + 1035 / 2)) $((7440 + 885 / 2))
click_twips "$caller" $((13560 + 1035 / 2)) $((7200 + 885 / 2))
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not come back"
click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
wait_app_exit

# Every file as it was, and none new, inside the program's folder or beside it.
sums >"$after"
diff "$before" "$after" || fail "files changed, came or went"
echo "end-to-end run passed; screenshots in $OUT"
