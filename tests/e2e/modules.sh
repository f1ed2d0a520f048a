#!/usr/bin/env bash
# The real program where its sound and print modules cannot be used: a copy in a folder without them; copies
# beside files that are not the modules its build linked (the same sources built with other options, so with a
# constructor that leaves a file beside the module if it ever runs, and that constructor alone, a library of
# other code); copies with modules of its own build in the subfolders
# some loaders look in first (haswell/, glibc-hwcaps/x86-64-v3/), with nothing or modules of another build at
# the modules' names; and a copy with a FIFO and a folder at the modules' names. Each copy runs under strace,
# with the modules built beside the original program still there: the first call tells the host that calls
# are not heard, a print that printing is not available, each saying why, no module is left loaded, no
# constructor ran, and no path of a module is looked at but the module's one name in the copy's own folder. The
# messages are read off the screen.
# Usage: modules.sh <program> <folder for screenshots> <modules of another build>
#                   <modules of another build with a constructor> <other libraries under the modules' names>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$1" "$2"
OTHER_BUILD="$3"
CONSTRUCTOR="$4"
OTHER_LIBRARY="$5"

CHOOSER="Choose A Game From The Options Below - Click On It To Set The Game  Up."
SHEET="Card Generator  - Card Printer - 75 Number Version"
MESSAGE="Orvik Bingo Caller"
MODULE='orvik-(sound|print)\.so'

[ -f "$(dirname "$PROGRAM")/orvik-sound.so" ] && [ -f "$(dirname "$PROGRAM")/orvik-print.so" ] ||
  fail "the modules are not built beside the program"

# The text of the message box on screen, read off the screen, every space and line break taken out (where a
# line breaks differs with the fonts). Its picture is kept in the file given. A box that is up but not yet drawn
# shows what was on screen under it, which may be as light as the box: it is read again until its text holds
# every part given (the words the box should say), for half a minute at most, and the text last read is given
# either way, for the caller to check.
read_message() {
  local what="$1" shot="$2" id text="" read_once="" part missing
  shift 2
  id=$(find_window "$MESSAGE") || fail "$what: no message appeared"
  local deadline=$((SECONDS + 30))
  while :; do
    sleep 0.2
    if import -window "$id" "$shot" 2>/dev/null &&
      convert "$shot" -colorspace Gray -resize 300% "$shot.big.png" &&
      text=$(tesseract "$shot.big.png" - 2>/dev/null | tr -d ' \n\r\t'); then
      read_once=1
      missing=""
      for part in "$@"; do
        grep -qF -- "$(tr -d ' ' <<<"$part")" <<<"$text" || missing=1
      done
      [ -n "$missing" ] || break
    fi
    [ "$SECONDS" -lt "$deadline" ] || break
  done
  [ -n "$read_once" ] || fail "$what: the message could not be read"
  echo "$text"
}

# Answers the message box on screen with Return.
answer_message() {
  local what="$1" id
  id=$(find_window "$MESSAGE") || fail "$what: no message appeared"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key Return
  wait_window_gone "$MESSAGE" || fail "$what: the message stayed"
}

# The text of the message box on screen, as read_message reads it; then the box is answered.
message_text() {
  read_message "$@"
  answer_message "$1"
}

# Waits until the program waits for the host again: its main thread asleep, waiting for events, at every look
# for half a second (a look can find it waiting for a reply of the X server in the middle of its work). A window
# keeps its buttons out of use while it works (the card sheet while it saves a sheet or prints), and a click it
# gets meanwhile is not taken. Where the kernel does not say what a thread waits in (its wchan reads 0 or
# nothing), asleep at every look is taken as waiting.
wait_idle() {
  local pid="$1" what="$2" state wchan looks=0
  for _ in $(seq 1 600); do
    state=$(sed 's/^.*) //' "/proc/$pid/task/$pid/stat" 2>/dev/null | cut -d' ' -f1) || state=""
    wchan=$(cat "/proc/$pid/task/$pid/wchan" 2>/dev/null) || wchan=""
    if [ "$state" = S ] && [[ "$wchan" =~ poll|select || "$wchan" = 0 || -z "$wchan" ]]; then
      looks=$((looks + 1))
      [ "$looks" -lt 5 ] || return 0
    else
      looks=0
    fi
    sleep 0.1
  done
  fail "$what: the program did not come to wait for the host (last seen: $state $wchan)"
}

# How many pixels differ between two screenshots in a part of a window (a place and size in twips of its client
# area).
pixels_apart() {
  local id="$1" one="$2" other="$3" x="$4" y="$5" w="$6" h="$7"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  local crop="$((w / 15))x$((h / 15))+$((X + x / 15))+$((Y + y / 15))"
  convert "$one" -crop "$crop" +repage "$one.part.png"
  convert "$other" -crop "$crop" +repage "$other.part.png"
  compare -metric AE -fuzz 8% "$one.part.png" "$other.part.png" null: 2>&1 | cut -d' ' -f1
}

# The parts of the caller a call changes: the current number and the count (a place and size in twips).
CALL_PARTS=("current number:120 240 2475 2250" "count:7200 480 465 420")

# A screenshot into the file given once the caller is drawn as it stands: shots are taken until two in a row
# show the same in CALL_PARTS and, with a screenshot given to compare, both parts differ from it there; for 20
# seconds at most, the checks then judging the last one.
settled_shot() {
  local file="$1" unlike="${2:-}" previous="$1.previous.png" part x y w h settled
  local deadline=$((SECONDS + 20))
  screenshot "$file"
  while [ "$SECONDS" -lt "$deadline" ]; do
    cp "$file" "$previous"
    screenshot "$file"
    settled=1
    for part in "${CALL_PARTS[@]}"; do
      read -r x y w h <<<"${part#*:}"
      [ "$(pixels_apart "$caller" "$previous" "$file" "$x" "$y" "$w" "$h")" -lt 20 ] || settled=""
      [ -z "$unlike" ] || [ "$(pixels_apart "$caller" "$unlike" "$file" "$x" "$y" "$w" "$h")" -gt 30 ] ||
        settled=""
    done
    [ -z "$settled" ] || return 0
  done
}

expect_in() {
  local text="$1" part="$2" what="$3"
  grep -qF -- "$(tr -d ' ' <<<"$part")" <<<"$text" || fail "$what: the message does not say \"$part\": $text"
}

# The reason the host is told after a module's name (the first argument), for what stands at that name in the
# folder given.
reason() {
  case "$3" in
    missing) echo " is missing from the program's folder ($2)." ;;
    not-the-module)
      echo " in the program's folder ($2) is not the module built with this copy of the program: it is damaged," \
        "comes from another build, or is another library. Copy the $1 built with this program beside it."
      ;;
    fifo) echo " in the program's folder ($2) is a FIFO (a named pipe), not a module." ;;
    folder) echo " in the program's folder ($2) is a folder, not a module." ;;
    *) fail "no reason known for $3" ;;
  esac
}

# What a copy's folder (the last argument) holds beside the program: the modules of the folder given, none, this
# build's modules in subfolders (and the modules of the folder given, if any, at their names), a FIFO and a
# folder at the modules' names.
modules_from() { cp "$1/orvik-sound.so" "$1/orvik-print.so" "$2/"; }
no_modules() { :; }
in_subfolders() {
  local folder="${!#}" sub
  for sub in haswell glibc-hwcaps/x86-64-v3; do
    mkdir -p "$folder/$sub"
    cp "$(dirname "$PROGRAM")/orvik-sound.so" "$(dirname "$PROGRAM")/orvik-print.so" "$folder/$sub/"
  done
  [ $# -eq 1 ] || modules_from "$@"
}
not_files() {
  mkfifo "$1/orvik-sound.so"
  mkdir "$1/orvik-print.so"
}

# One copy: the program alone in a folder, with what the command after the reasons the host is told for the
# sound and the print module puts beside it (the command is given the folder last).
run_copy() {
  local name="$1" sound_is="$2" print_is="$3" folder trace program_pid text sound_why print_why looked part
  local sound_says print_says cards
  shift 3
  folder="$OUT/$name"
  trace="$OUT/$name-paths.txt"
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$PROGRAM" "$folder/"
  "$@" "$folder"
  folder=$(realpath "$folder")
  sound_why=$(reason orvik-sound.so "$folder" "$sound_is")
  print_why=$(reason orvik-print.so "$folder" "$print_is")

  # Every call that names a path, each path in full.
  open_caller75 strace -f -qq -s 4096 -e trace=%file -o "$trace" "$folder/$(basename "$PROGRAM")"
  program_pid=$(pgrep -P "$APP_PID" -x "$(basename "$PROGRAM")") || fail "$name: the program's process was not found"

  # The first call: the host is told once that calls are not heard, with the call already on show behind the
  # message: the current number and the count as they stand once the message is answered, not as before. Each
  # screenshot is taken once the caller has drawn what it shows: before the call, with the program waiting for the
  # host; behind the message, once the box is drawn and the caller has drawn something new there.
  wait_idle "$program_pid" "$name: the caller"
  settled_shot "$OUT/$name-0-before-call.png"
  press_key "$caller" c
  find_window "$MESSAGE" >/dev/null || fail "$name: the first call told nothing"
  sound_says=("the program's sound module could not be loaded, so calls are not heard" "orvik-sound.so$sound_why")
  text=$(read_message "$name: the first call" "$OUT/$name-1-sound.png" "${sound_says[@]}")
  settled_shot "$OUT/$name-1-behind-sound.png" "$OUT/$name-0-before-call.png"
  answer_message "$name: the first call"
  screenshot "$OUT/$name-1-after-sound.png"
  for part in "${CALL_PARTS[@]}"; do
    read -r x y w h <<<"${part#*:}"
    [ "$(pixels_apart "$caller" "$OUT/$name-0-before-call.png" "$OUT/$name-1-after-sound.png" "$x" "$y" "$w" "$h")" \
      -gt 30 ] || fail "$name: the ${part%%:*} did not change with the first call"
    [ "$(pixels_apart "$caller" "$OUT/$name-1-behind-sound.png" "$OUT/$name-1-after-sound.png" "$x" "$y" "$w" "$h")" \
      -lt 20 ] || fail "$name: behind the sound message the ${part%%:*} was not yet the call's"
  done
  for part in "${sound_says[@]}"; do expect_in "$text" "$part" "$name"; done
  press_key "$caller" c
  sleep 0.5
  wait_idle "$program_pid" "$name: the second call"
  [ -z "$(xdotool search --onlyvisible --name "^${MESSAGE}\$" 2>/dev/null || true)" ] ||
    fail "$name: the second call told the host again"

  # A print from the card sheet (the chooser's Print Bingo Cards, which first makes the cards folder).
  press_key "$caller" g
  chooser=$(find_window "$CHOOSER") || fail "$name: the chooser did not appear"
  click_twips "$chooser" $((8040 + 4080 / 2)) $((120 + 480 / 2))
  text=$(message_text "$name: the cards folder" "$OUT/$name-2-cards-folder.png" "invalid will create now")
  expect_in "$text" "invalid will create now" "$name: the cards folder"
  sheet=$(find_window "$SHEET") || fail "$name: the card sheet did not appear"
  # Opened from the chooser, the sheet saves a new sheet of six cards, and takes no click until it has.
  cards=""
  for _ in $(seq 1 300); do
    cards=$(find "$folder/GeneratedCards" -maxdepth 1 -regex '.*/[1-9][0-9][0-9][0-9][0-9][0-9]\.txt' 2>/dev/null |
      wc -l) || cards=0
    [ "$cards" -eq 6 ] && [ -z "$(find "$folder/GeneratedCards" -maxdepth 1 -name '*.lock' 2>/dev/null)" ] && break
    sleep 0.1
  done
  [ "$cards" -eq 6 ] || fail "$name: the card sheet saved $cards cards, not 6"
  wait_idle "$program_pid" "$name: the card sheet"
  click_twips "$sheet" $((360 + 2565 / 2)) $((5640 + 810 / 2))
  print_says=("Printing is not available: the program's print module could not be loaded"
    "orvik-print.so$print_why" "Nothing was printed.")
  text=$(message_text "$name: the print" "$OUT/$name-3-print.png" "${print_says[@]}")
  for part in "${print_says[@]}"; do expect_in "$text" "$part" "$name"; done
  screenshot "$OUT/$name-4-after-print.png" "$sheet"

  # No module is loaded, nor left loaded after it was refused.
  ! grep -E "$MODULE" "/proc/$program_pid/maps" || fail "$name: a module is loaded"

  # Out: the sheet's Exit (once the print is over), the chooser's Go Back, the caller's Exit, the start window's
  # Exit.
  wait_idle "$program_pid" "$name: the print"
  click_twips "$sheet" $((1080 + 1035 / 2)) $((7560 + 885 / 2))
  wait_window_gone "$SHEET" || fail "$name: the card sheet did not close"
  click_twips "$chooser" $((10200 + 1920 / 2)) $((6600 + 1125 / 2))
  wait_window_gone "$CHOOSER" || fail "$name: the chooser did not close"
  eval "$(xdotool getwindowgeometry --shell "$caller")"
  click_twips "$caller" $(((13560 + 1035 / 2) * WIDTH / 976)) $((7200 + 885 / 2))
  welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "$name: the start window did not come back"
  click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
  wait_app_exit

  # No path of a module was looked at (opened, tested, read as a link...) but each module's one name in the
  # copy's own folder, and no constructor of a module ran.
  grep -q "execve(\"$folder/" "$trace" || fail "$name: the trace does not show the program"
  looked=$(grep -oE "\"[^\"]*$MODULE[^\"]*\"" "$trace" | sort -u)
  [ -n "$looked" ] || fail "$name: the modules' names were never looked at"
  ! grep -vxF -e "\"$folder/orvik-sound.so\"" -e "\"$folder/orvik-print.so\"" <<<"$looked" ||
    fail "$name: a module was looked for elsewhere"
  [ -z "$(find "$folder" -name '*.constructor-ran')" ] || fail "$name: a module's constructor ran"
}

start_x
run_copy no-modules missing missing no_modules
run_copy another-build not-the-module not-the-module modules_from "$OTHER_BUILD"
run_copy constructor not-the-module not-the-module modules_from "$CONSTRUCTOR"
run_copy other-library not-the-module not-the-module modules_from "$OTHER_LIBRARY"
run_copy in-subfolders missing missing in_subfolders
run_copy another-build-and-subfolders not-the-module not-the-module in_subfolders "$OTHER_BUILD"
run_copy not-files fifo folder not_files
echo "end-to-end run passed; screenshots in $OUT"
