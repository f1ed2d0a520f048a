#!/usr/bin/env bash
# The real program with its sound and print modules beside it, under a debugger: run under gdb, attached to by
# gdb, and read back from a core file. Both modules are loaded (a call with sound on loads the sound module, a
# print from the card sheet the print module), and gdb reads each through the name the program's list of loaded
# libraries gives it, in gdb's own process: it neither blocks nor loses the program, which comes to wait for the
# host under gdb as it does without. Each step with gdb has a time limit of its own, so that a hang fails the run
# rather than outlasting it.
# Usage: debugger.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$1" "$2"

CHOOSER="Choose A Game From The Options Below - Click On It To Set The Game  Up."
SHEET="Card Generator  - Card Printer - 75 Number Version"
# How long one step with gdb may take, in seconds.
GDB_LIMIT=60
# gdb as the runs use it: no start-up file read, nothing fetched, nothing asked.
GDB=(gdb -batch -nx -iex "set debuginfod enabled off" -iex "set pagination off" -iex "set confirm off")

# The program's process run under gdb, ended with everything else however the run ends: a program whose
# debugger is gone may be left stopped.
DEBUGGED=""
stop_debugged() {
  [ -z "$DEBUGGED" ] || kill -9 "$DEBUGGED" 2>/dev/null || true
  stop_all
}
trap stop_debugged EXIT

# The names the process given loaded its modules under: the descriptor of each module's copy in memory, under
# the process's number in /proc.
module_names() {
  local pid="$1" fd
  for fd in /proc/"$pid"/fd/*; do
    if [[ "$(readlink "$fd" 2>/dev/null)" =~ ^/memfd:orvik-(sound|print)\.so ]]; then echo "$fd"; fi
  done
}

# Checks that gdb's list of shared libraries (the file given) holds each name given (the names a process loaded
# its modules under), with the symbols read through it.
expect_listed() {
  local list="$1" what="$2" name
  shift 2
  for name in "$@"; do
    grep -qE "^0x[0-9a-f]+ +0x[0-9a-f]+ +Yes( \(\*\))? +$name\$" "$list" ||
      fail "$what: gdb does not list $name with its symbols read: $(grep -F "/proc/" "$list" || true)"
  done
}

# Loads both modules in the copy of the program in the folder given, whose process is given, its 75-ball caller
# on show: a call, then a print from the card sheet (opened from the chooser, which first makes the cards folder),
# which finds no printer set up or prints. Leaves the program waiting for the host, with both modules loaded.
load_modules() {
  local folder="$1" pid="$2" what="$3" chooser sheet
  wait_idle "$pid" "$what: the caller"
  press_key "$caller" c
  press_key "$caller" g
  chooser=$(find_window "$CHOOSER") || fail "$what: the chooser did not appear"
  click_twips "$chooser" $((8040 + 4080 / 2)) $((120 + 480 / 2))
  answer_box "$what: the cards folder"
  sheet=$(find_window "$SHEET") || fail "$what: the card sheet did not appear"
  wait_six_cards "$folder" "$what"
  wait_idle "$pid" "$what: the card sheet"
  click_twips "$sheet" $((360 + 2565 / 2)) $((5640 + 810 / 2))
  ! find_window "$MESSAGE_BOX" >/dev/null || answer_box "$what: the print"
  wait_idle "$pid" "$what: the print"
  [ "$(module_names "$pid" | wc -l)" -eq 2 ] ||
    fail "$what: the modules are not both loaded: $(grep -F memfd: "/proc/$pid/maps" || true)"
}

# Waits, for GDB_LIMIT seconds at most, until the process given has ended.
wait_gone() {
  local pid="$1" what="$2" deadline=$((SECONDS + GDB_LIMIT))
  while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what: still running after $GDB_LIMIT s"
    sleep 0.1
  done
}

start_x

# Run under gdb: gdb starts the program itself, sees each module loaded, and keeps the program, which waits for
# the host with both loaded, still traced by gdb. Stopped with an interrupt, gdb lists its libraries and ends it.
under=$(realpath -m "$OUT/under-gdb")
rm -rf "$under"
copy_program "$under"
open_caller75 "${GDB[@]}" -ex "set startup-with-shell off" -ex run -ex "info sharedlibrary" -ex kill \
  --args "$under/$(basename "$PROGRAM")"
gdb_pid="$APP_PID"
DEBUGGED=$(pgrep -P "$gdb_pid" -x "$(basename "$PROGRAM")") || fail "under gdb: the program's process was not found"
load_modules "$under" "$DEBUGGED" "under gdb"
[ "$(awk '/^TracerPid:/ { print $2 }' "/proc/$DEBUGGED/status")" = "$gdb_pid" ] ||
  fail "under gdb: the program is no longer traced by gdb"
names=$(module_names "$DEBUGGED" | tr '\n' ' ')
kill -INT "$DEBUGGED"
wait_gone "$gdb_pid" "under gdb: gdb, interrupted,"
wait "$gdb_pid" || fail "under gdb: gdb ended with code $?"
APP_PID=""
cp "$OUT/app.log" "$OUT/under-gdb.log"
grep -q "received signal SIGINT" "$OUT/under-gdb.log" || fail "under gdb: gdb did not stop the program"
expect_listed "$OUT/under-gdb.log" "under gdb" $names
wait_gone "$DEBUGGED" "under gdb: the program, killed by gdb,"
DEBUGGED=""

# Attached to: gdb attaches to the running program, lists its libraries with the modules, and leaves it running;
# a core file of it is read by gdb while the program runs, and again once it has ended.
attached=$(realpath -m "$OUT/attached")
rm -rf "$attached"
copy_program "$attached"
open_caller75 "$attached/$(basename "$PROGRAM")"
pid="$APP_PID"
load_modules "$attached" "$pid" "attached"
timeout "$GDB_LIMIT" "${GDB[@]}" -p "$pid" -ex "info sharedlibrary" >"$OUT/attached.log" 2>&1 ||
  fail "attached: gdb ended with code $? (124: it did not return in $GDB_LIMIT s)"
names=$(module_names "$pid" | tr '\n' ' ')
expect_listed "$OUT/attached.log" "attached" $names
[ "$(awk '/^TracerPid:/ { print $2 }' "/proc/$pid/status")" = 0 ] || fail "attached: gdb did not let the program go"
wait_idle "$pid" "attached: once gdb let it go"

core="$OUT/gcore-of"
rm -f "$core".*
timeout "$GDB_LIMIT" gcore -o "$core" "$pid" >"$OUT/gcore.log" 2>&1 ||
  fail "gcore ended with code $? (124: it did not return in $GDB_LIMIT s)"
[ -s "$core.$pid" ] || fail "gcore left no core file"
timeout "$GDB_LIMIT" "${GDB[@]}" "$attached/$(basename "$PROGRAM")" "$core.$pid" -ex "info sharedlibrary" \
  >"$OUT/core.log" 2>&1 || fail "the core file: gdb ended with code $? (124: it did not return in $GDB_LIMIT s)"
expect_listed "$OUT/core.log" "the core file" $names
wait_idle "$pid" "once its core file was read"

kill "$pid"
wait_gone "$pid" "the program, ended,"
APP_PID=""
timeout "$GDB_LIMIT" "${GDB[@]}" "$attached/$(basename "$PROGRAM")" "$core.$pid" -ex "info sharedlibrary" \
  >"$OUT/core-after.log" 2>&1 ||
  fail "the core file of an ended program: gdb ended with code $? (124: it did not return in $GDB_LIMIT s)"
rm -f "$core".*
echo "end-to-end run passed; screenshots in $OUT"
