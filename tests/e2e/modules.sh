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
# copies run side by side, each in an X server of its own.
#
# The messages are read off the screen, which gives their words, not their letters: the window tests check
# every message word for word. Here a message passes when each part it should hold is read in it, within a
# tolerance: white space left out (a line may break anywhere), and at most 15 letters in a hundred of the part
# read wrong, missing or more (TOLERANCE_PERCENT); the part that names the module must also be read nearer than
# the same words naming the other module. A part is a few words, a folder or a sentence of its own, so that a
# message giving another reason, or naming the other module, still fails. The comparison is tried on known texts
# before any copy runs.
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
MODULE='orvik-(sound|print)\.so'

[ -f "$(dirname "$PROGRAM")/orvik-sound.so" ] && [ -f "$(dirname "$PROGRAM")/orvik-print.so" ] ||
  fail "the modules are not built beside the program"

# Of each part of a message, at most this many letters in a hundred may be read wrong, be missing or be more.
TOLERANCE_PERCENT=15

# The text given as it is compared: white space taken out, the quotes and ligatures a reader of the screen may
# give in place of plain letters made plain.
plain() { sed "s/[’‘]/'/g; s/[“”]/\"/g; s/ﬁ/fi/g; s/ﬂ/fl/g" <<<"$1" | tr -d ' \n\r\t'; }

# How far the text given (as plain gives it) is from holding the part given: the fewest letters to change, leave
# out or add to make the part of some stretch of the text; and the part's length, as plain gives it.
distance() {
  awk -v text="$1" -v part="$(plain "$2")" 'BEGIN {
    m = length(part); n = length(text)
    for (j = 0; j <= n; j++) row[j] = 0
    for (i = 1; i <= m; i++) {
      c = substr(part, i, 1); diagonal = row[0]; row[0] = i
      for (j = 1; j <= n; j++) {
        best = diagonal + (substr(text, j, 1) != c)
        if (row[j] + 1 < best) best = row[j] + 1
        if (row[j - 1] + 1 < best) best = row[j - 1] + 1
        diagonal = row[j]; row[j] = best
      }
    }
    fewest = m
    for (j = 0; j <= n; j++) if (row[j] < fewest) fewest = row[j]
    print fewest, m
  }'
}

# Whether the text given (as plain gives it) holds the part given within the tolerance, and nearer than each
# rival given (what the message could have said in the part's place, as the other module's name in it).
holds() {
  local text="$1" part="$2" rival d m rd
  shift 2
  read -r d m < <(distance "$text" "$part")
  [ $((d * 100)) -le $((TOLERANCE_PERCENT * m)) ] || return 1
  for rival in "$@"; do
    read -r rd _ < <(distance "$text" "$rival")
    [ "$d" -lt "$rd" ] || return 1
  done
}

# The text of the message box on screen, read off the screen, as plain gives it. Its picture is kept in the file
# given. A box that is up but not yet drawn shows what was on screen under it, which may be as light as the box:
# it is read again until its text holds every part given (the words the box should say), for half a minute at
# most, and the text last read is given either way, for the caller to check.
read_message() {
  local what="$1" shot="$2" id text="" read_once="" part missing
  shift 2
  id=$(find_window "$MESSAGE_BOX") || fail "$what: no message appeared"
  local deadline=$((SECONDS + 30))
  while :; do
    if import -window "$id" "$shot" 2>/dev/null &&
      convert "$shot" -colorspace Gray -resize 300% "$shot.big.png" &&
      text=$(OMP_THREAD_LIMIT=1 tesseract "$shot.big.png" - 2>/dev/null) && text=$(plain "$text"); then
      read_once=1
      missing=""
      for part in "$@"; do
        holds "$text" "$part" || missing=1
      done
      [ -n "$missing" ] || break
    fi
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.2
  done
  [ -n "$read_once" ] || fail "$what: the message could not be read"
  echo "$text"
}

# The text of the message box on screen, as read_message reads it; then the box is answered.
message_text() {
  read_message "$@"
  answer_box "$1"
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
  shift 3
  holds "$text" "$part" "$@" || fail "$what: the message does not say \"$part\": $text"
}

# The parts of what the host is told of a module (the first argument), one a line, for what stands at that name
# in the folder given: the module's name and where it was looked for, the folder, and the reason.
reason() {
  case "$3" in
    missing) printf '%s\n' "$1 is missing from the program's folder (" "$2)." ;;
    not-the-module)
      printf '%s\n' "$1 in the program's folder (" "$2)" "is not the module built with this copy of the program:" \
        "it is damaged, comes from another build, or is another library."
      ;;
    fifo) printf '%s\n' "$1 in the program's folder (" "$2)" "is a FIFO (a named pipe), not a module." ;;
    folder) printf '%s\n' "$1 in the program's folder (" "$2)" "is a folder, not a module." ;;
    *) fail "no reason known for $3" ;;
  esac
}

# The other module's name.
other_module() { if [ "$1" = orvik-sound.so ]; then echo orvik-print.so; else echo orvik-sound.so; fi; }

# Checks that the text given (as plain gives it) says what the host is told of a module (the second argument)
# for what stands at its name (the fourth) in the folder given (the third): each part within the tolerance, and
# the module named, not the other.
expect_reason() {
  local text="$1" name="$2" folder="$3" kind="$4" what="$5" parts=() part
  mapfile -t parts < <(reason "$name" "$folder" "$kind")
  for part in "${parts[@]:1}"; do expect_in "$text" "$part" "$what"; done
  expect_in "$text" "${parts[0]}" "$what" "$(reason "$(other_module "$name")" "$folder" "$kind" | head -n 1)"
}

# The one remedy each message of a module ends with.
REMEDY="Copy the two modules built with this program, orvik-sound.so and orvik-print.so, beside it."

# The comparison, tried on texts as the screen may give them: a letter misread, words misread as the screen gave
# them once ("is another library" read as "is ee library"), a line broken elsewhere, curly quotes and ligatures
# pass; another reason, the other module named, or a message cut short does not.
check_tolerance() {
  local folder="/tmp/a folder of the name a clone may have, long enough for the message to break its lines/orvik"
  local expected wrong text
  expected="orvik-print.so in the program's folder ($folder) is not the module built with this copy of the program: it
is damaged, comes from another build, or is another library."
  for text in "$expected" "${expected/is another library/is ee library}" "${expected/module built/modu1e bui1t}" \
    "$(sed 's/ the program: it/ the\nprogram: it/; s/from another/from an-\nother/; s/folder (/folder\n(/' <<<"$expected")" \
    "$(sed "s/'/’/g; s/fi/ﬁ/g" <<<"$expected")"; do
    (expect_reason "$(plain "$text")" orvik-print.so "$folder" not-the-module "the comparison") 2>/dev/null ||
      fail "the comparison refuses the message as read: $text"
  done
  for text in "orvik-print.so in the program's folder ($folder) is a FIFO (a named pipe), not a module." \
    "orvik-print.so in the program's folder ($folder) is a folder, not a module." \
    "orvik-print.so is missing from the program's folder ($folder)." \
    "${expected//orvik-print/orvik-sound}" "${expected%%: it*}"; do
    ! (expect_reason "$(plain "$text")" orvik-print.so "$folder" not-the-module "the comparison") 2>/dev/null ||
      fail "the comparison takes the message for the one expected: $text"
  done
  ! (expect_reason "$(plain "orvik-sound.so in the program's folder ($folder) is a FIFO (a named pipe), not a module.")" \
    orvik-sound.so "$folder" folder "the comparison") 2>/dev/null || fail "the comparison takes a FIFO for a folder"
  holds "$(plain "$REMEDY")" "$REMEDY" || fail "the comparison refuses the remedy as it is"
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
# sound and the print module puts beside it (the command is given the folder last). Its files, pictures and logs
# lie in a folder of the copy's own name.
run_copy() {
  local name="$1" sound_is="$2" print_is="$3" folder trace program_pid text looked part
  local sound_says print_says sound_why print_why
  shift 3
  OUT="$OUT/$name"
  folder="$OUT/program"
  trace="$OUT/paths.txt"
  rm -rf "$OUT"
  mkdir -p "$folder"
  cp "$PROGRAM" "$folder/"
  "$@" "$folder"
  folder=$(realpath "$folder")
  mapfile -t sound_why < <(reason orvik-sound.so "$folder" "$sound_is")
  mapfile -t print_why < <(reason orvik-print.so "$folder" "$print_is")
  start_x

  # Every call that names a path, each path in full.
  open_caller75 strace -f --seccomp-bpf -qq -s 4096 -e trace=%file -o "$trace" "$folder/$(basename "$PROGRAM")"
  program_pid=$(pgrep -P "$APP_PID" -x "$(basename "$PROGRAM")") || fail "$name: the program's process was not found"

  # The first call: the host is told once that calls are not heard, with the call already on show behind the
  # message: the current number and the count as they stand once the message is answered, not as before. Each
  # screenshot is taken once the caller has drawn what it shows: before the call, with the program waiting for the
  # host; behind the message, once the box is drawn and the caller has drawn something new there.
  wait_idle "$program_pid" "$name: the caller"
  settled_shot "$OUT/0-before-call.png"
  press_key "$caller" c
  find_window "$MESSAGE_BOX" >/dev/null || fail "$name: the first call told nothing"
  sound_says=("Sound is not available:" "the program's sound module could not be loaded, so calls are not heard."
    "The game goes on." "${sound_why[@]}" "$REMEDY")
  text=$(read_message "$name: the first call" "$OUT/1-sound.png" "${sound_says[@]}")
  settled_shot "$OUT/1-behind-sound.png" "$OUT/0-before-call.png"
  answer_box "$name: the first call"
  screenshot "$OUT/1-after-sound.png"
  for part in "${CALL_PARTS[@]}"; do
    read -r x y w h <<<"${part#*:}"
    [ "$(pixels_apart "$caller" "$OUT/0-before-call.png" "$OUT/1-after-sound.png" "$x" "$y" "$w" "$h")" \
      -gt 30 ] || fail "$name: the ${part%%:*} did not change with the first call"
    [ "$(pixels_apart "$caller" "$OUT/1-behind-sound.png" "$OUT/1-after-sound.png" "$x" "$y" "$w" "$h")" \
      -lt 20 ] || fail "$name: behind the sound message the ${part%%:*} was not yet the call's"
  done
  for part in "${sound_says[@]}"; do expect_in "$text" "$part" "$name"; done
  expect_reason "$text" orvik-sound.so "$folder" "$sound_is" "$name"
  press_key "$caller" c
  sleep 0.5
  wait_idle "$program_pid" "$name: the second call"
  ! box_showing || fail "$name: the second call told the host again"

  # A print from the card sheet (the chooser's Print Bingo Cards, which first makes the cards folder).
  press_key "$caller" g
  chooser=$(find_window "$CHOOSER") || fail "$name: the chooser did not appear"
  click_twips "$chooser" $((8040 + 4080 / 2)) $((120 + 480 / 2))
  text=$(message_text "$name: the cards folder" "$OUT/2-cards-folder.png" "invalid will create now")
  expect_in "$text" "invalid will create now" "$name: the cards folder"
  sheet=$(find_window "$SHEET") || fail "$name: the card sheet did not appear"
  # Opened from the chooser, the sheet saves a new sheet of six cards, and takes no click until it has.
  wait_six_cards "$folder" "$name"
  wait_idle "$program_pid" "$name: the card sheet"
  click_twips "$sheet" $((360 + 2565 / 2)) $((5640 + 810 / 2))
  print_says=("Printing is not available:" "the program's print module could not be loaded." "Nothing was printed."
    "${print_why[@]}" "$REMEDY")
  text=$(message_text "$name: the print" "$OUT/3-print.png" "${print_says[@]}")
  for part in "${print_says[@]}"; do expect_in "$text" "$part" "$name"; done
  expect_reason "$text" orvik-print.so "$folder" "$print_is" "$name"
  screenshot "$OUT/4-after-print.png" "$sheet"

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

check_tolerance

# The copies, side by side: each in a subshell of its own, its X server, program and state its own, ended with
# it however it ends. What each said lies in its folder; a copy that failed is named with what it said.
COPIES=(no-modules another-build constructor other-library in-subfolders another-build-and-subfolders not-files)
run_named() {
  case "$1" in
    no-modules) run_copy "$1" missing missing no_modules ;;
    another-build) run_copy "$1" not-the-module not-the-module modules_from "$OTHER_BUILD" ;;
    constructor) run_copy "$1" not-the-module not-the-module modules_from "$CONSTRUCTOR" ;;
    other-library) run_copy "$1" not-the-module not-the-module modules_from "$OTHER_LIBRARY" ;;
    in-subfolders) run_copy "$1" missing missing in_subfolders ;;
    another-build-and-subfolders) run_copy "$1" not-the-module not-the-module in_subfolders "$OTHER_BUILD" ;;
    not-files) run_copy "$1" fifo folder not_files ;;
  esac
}
RUNNING=()
stop_copies() {
  local pid
  for pid in "${RUNNING[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${RUNNING[@]}"; do wait "$pid" 2>/dev/null || true; done
  stop_all
}
trap stop_copies EXIT
for name in "${COPIES[@]}"; do
  (
    trap stop_all EXIT
    trap 'exit 1' TERM INT
    run_named "$name"
  ) >"$OUT/$name.log" 2>&1 &
  RUNNING+=($!)
done
failed=()
for i in "${!COPIES[@]}"; do
  if ! wait "${RUNNING[$i]}"; then
    failed+=("${COPIES[$i]}")
    echo "--- the copy ${COPIES[$i]} failed:" >&2
    cat "$OUT/${COPIES[$i]}.log" >&2
  fi
done
RUNNING=()
[ ${#failed[@]} -eq 0 ] || fail "copies failed: ${failed[*]}"
echo "end-to-end run passed; screenshots in $OUT"
