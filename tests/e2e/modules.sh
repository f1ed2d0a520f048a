#!/usr/bin/env bash
# The real program where its sound and print modules cannot be used: a copy in a folder without them, and copies
# beside modules of other builds (built with another stamp, and without one). Each copy runs under strace, with
# the modules built beside the original program still there: the first call tells the host that calls are not
# heard, a print that printing is not available, no module is left loaded, and no module file is opened but in
# the copy's own folder. The messages are read off the screen.
# Usage: modules.sh <program> <folder for screenshots> <modules of another build> <modules without a stamp>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$1" "$2"
OTHER_BUILD="$3"
UNSTAMPED="$4"

CHOOSER="Choose A Game From The Options Below - Click On It To Set The Game  Up."
SHEET="Card Generator  - Card Printer - 75 Number Version"
MESSAGE="Orvik Bingo Caller"
MODULE='orvik-(sound|print)\.so'

[ -f "$(dirname "$PROGRAM")/orvik-sound.so" ] && [ -f "$(dirname "$PROGRAM")/orvik-print.so" ] ||
  fail "the modules are not built beside the program"

# The text of the message box on screen, read off the screen, every space and line break taken out (where a
# line breaks differs with the fonts); then the box is answered. Its picture is kept in the file given.
message_text() {
  local id shot="$2"
  id=$(find_window "$MESSAGE") || fail "$1: no message appeared"
  # Taken once it is drawn: light all over, where the window under it is dark.
  for _ in $(seq 1 50); do
    sleep 0.2
    import -window "$id" "$shot" || continue
    awk -v m="$(convert "$shot" -colorspace Gray -format "%[fx:mean]" info:)" 'BEGIN { exit !(m > 0.7) }' && break
  done
  convert "$shot" -colorspace Gray -resize 300% "$shot.big.png"
  tesseract "$shot.big.png" - 2>/dev/null | tr -d ' \n\r\t' || fail "$1: the message could not be read"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key Return
  wait_window_gone "$MESSAGE" || fail "$1: the message stayed"
}

# The text a part of a window shows in a screenshot (a place and size in twips of its client area), read off
# the picture as one line of the letters given, spaces taken out.
read_twips() {
  local id="$1" shot="$2" x="$3" y="$4" w="$5" h="$6" letters="$7"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  convert "$shot" -crop "$((w / 15))x$((h / 15))+$((X + x / 15))+$((Y + y / 15))" +repage -colorspace Gray \
    -resize 300% -negate "$shot.part.png"
  tesseract "$shot.part.png" - --psm 7 -c tessedit_char_whitelist="$letters" 2>/dev/null | tr -d ' \n\r\t'
}

# Whether a text read off the screen is a number's name, B1 to O75: a column letter (which may read as another,
# or an I as a 1) and 1 to 75.
is_number_name() {
  [[ "$1" =~ ^[BINGO1]([0-9]{1,2})$ ]] || return 1
  local n=$((10#${BASH_REMATCH[1]}))
  [ "$n" -ge 1 ] && [ "$n" -le 75 ]
}

expect_in() {
  local text="$1" part="$2" what="$3"
  grep -qF -- "$(tr -d ' ' <<<"$part")" <<<"$text" || fail "$what: the message does not say \"$part\": $text"
}

# One copy: the program alone in a folder, with the modules of the folder given (if any) beside it.
run_copy() {
  local name="$1" modules="$2" folder trace program_pid text why
  folder="$OUT/$name"
  trace="$OUT/$name-opens.txt"
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$PROGRAM" "$folder/"
  [ -z "$modules" ] || cp "$modules/orvik-sound.so" "$modules/orvik-print.so" "$folder/"
  folder=$(realpath "$folder")
  # The reason the host is told, after the module's name.
  if [ -z "$modules" ]; then
    why=" is missing from the program's folder ($folder)."
  else
    why=" in the program's folder ($folder) comes from another build of the program."
  fi

  open_caller75 strace -f -qq -e trace=execve,open,openat,openat2 -o "$trace" "$folder/$(basename "$PROGRAM")"
  program_pid=$(pgrep -P "$APP_PID" -x "$(basename "$PROGRAM")") || fail "$name: the program's process was not found"

  # The first call: the host is told once that calls are not heard, with the number called already on show
  # behind the message (not "Press C To START!"), its count at 1.
  press_key "$caller" c
  find_window "$MESSAGE" >/dev/null || fail "$name: the first call told nothing"
  screenshot "$OUT/$name-1-behind-sound.png"
  shown=$(read_twips "$caller" "$OUT/$name-1-behind-sound.png" 120 840 2475 1500 "BINGO0123456789")
  is_number_name "$shown" || fail "$name: behind the sound message the current number reads \"$shown\""
  count=$(read_twips "$caller" "$OUT/$name-1-behind-sound.png" 7230 510 405 360 "0123456789")
  [ "$count" = "1" ] || fail "$name: behind the sound message the count reads \"$count\""
  text=$(message_text "$name: the first call" "$OUT/$name-1-sound.png")
  expect_in "$text" "the program's sound module could not be loaded, so calls are not heard" "$name"
  expect_in "$text" "orvik-sound.so$why" "$name"
  press_key "$caller" c
  sleep 0.5
  [ -z "$(xdotool search --onlyvisible --name "^${MESSAGE}\$" 2>/dev/null || true)" ] ||
    fail "$name: the second call told the host again"

  # A print from the card sheet (the chooser's Print Bingo Cards, which first makes the cards folder).
  press_key "$caller" g
  chooser=$(find_window "$CHOOSER") || fail "$name: the chooser did not appear"
  click_twips "$chooser" $((8040 + 4080 / 2)) $((120 + 480 / 2))
  message_text "$name: the cards folder" "$OUT/$name-2-cards-folder.png" >/dev/null
  sheet=$(find_window "$SHEET") || fail "$name: the card sheet did not appear"
  click_twips "$sheet" $((360 + 2565 / 2)) $((5640 + 810 / 2))
  text=$(message_text "$name: the print" "$OUT/$name-3-print.png")
  expect_in "$text" "Printing is not available: the program's print module could not be loaded" "$name"
  expect_in "$text" "orvik-print.so$why" "$name"
  expect_in "$text" "Nothing was printed." "$name"
  screenshot "$OUT/$name-4-after-print.png" "$sheet"

  # No module is loaded, nor left loaded after it was refused.
  ! grep -E "$MODULE" "/proc/$program_pid/maps" || fail "$name: a module is loaded"

  # Out: the sheet's Exit, the chooser's Go Back, the caller's Exit, the start window's Exit.
  click_twips "$sheet" $((1080 + 1035 / 2)) $((7560 + 885 / 2))
  wait_window_gone "$SHEET" || fail "$name: the card sheet did not close"
  click_twips "$chooser" $((10200 + 1920 / 2)) $((6600 + 1125 / 2))
  wait_window_gone "$CHOOSER" || fail "$name: the chooser did not close"
  eval "$(xdotool getwindowgeometry --shell "$caller")"
  click_twips "$caller" $(((13560 + 1035 / 2) * WIDTH / 976)) $((7200 + 885 / 2))
  welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "$name: the start window did not come back"
  click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
  wait_app_exit

  # No module file was opened but those of the copy's own folder.
  grep -q "execve(\"$folder/" "$trace" || fail "$name: the trace does not show the program"
  ! grep -E "$MODULE" "$trace" | grep -vF "\"$folder/" || fail "$name: a module was opened elsewhere"
  if [ -z "$modules" ]; then
    ! grep -E "$MODULE" "$trace" || fail "$name: a module was opened"
  fi
}

start_x
run_copy no-modules ""
run_copy another-build "$OTHER_BUILD"
run_copy no-stamp "$UNSTAMPED"
echo "end-to-end run passed; screenshots in $OUT"
