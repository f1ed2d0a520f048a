# Shared steps of the end-to-end runs: a private X server, the program started in it, windows found by
# their captions, real clicks at places given in twips of a window's client area, screenshots.

E2E_DISPLAY=""
PROGRAM=""
OUT=""
XVFB_PID=""
APP_PID=""

# The arguments every run takes: the program and a folder for its screenshots. Everything started is
# stopped when the run ends, however it ends.
begin() {
  PROGRAM="$1"
  OUT="$2"
  mkdir -p "$OUT"
  trap stop_all EXIT
}

fail() {
  echo "FAIL: $*" >&2
  # What the program and the X server said, to tell a fault of the program from one of the machine.
  local log
  for log in "$OUT/app.log" "$OUT/xvfb.log"; do
    if [ -s "$log" ]; then
      echo "--- the end of $log:" >&2
      tail -n 20 "$log" >&2
    fi
  done
  exit 1
}

start_x() {
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      # Without -noreset the server starts itself over each time its last client leaves (a run's program that
      # ends, or a probe like the one below), and a program started while it does finds no display to open.
      Xvfb ":$n" -screen 0 1920x1200x24 -nolisten tcp -noreset >"$OUT/xvfb.log" 2>&1 &
      XVFB_PID=$!
      # The socket shows before the server answers (on a fresh machine it first compiles its keymap), and a
      # server that then fails leaves the display to nobody: wait until a client is answered on it. A run
      # started at the same moment may have taken the same number: the server that holds the display is the
      # one whose process id its lock file holds, and a client answered there while this server is still on
      # its way out was answered by the other run's.
      local holder
      for _ in $(seq 1 150); do
        kill -0 "$XVFB_PID" 2>/dev/null || break
        if [ -e "/tmp/.X11-unix/X$n" ] && DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
          holder=""
          read -r holder <"/tmp/.X$n-lock" 2>/dev/null || true
          [ "$holder" = "$XVFB_PID" ] || break
          kill -0 "$XVFB_PID" 2>/dev/null || break
          E2E_DISPLAY=":$n"
          export DISPLAY="$E2E_DISPLAY"
          return 0
        fi
        sleep 0.1
      done
      kill "$XVFB_PID" 2>/dev/null || true
    fi
  done
  fail "no X display could be started"
}

stop_all() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
}

start_app() {
  # $1: the program; the rest: its arguments.
  QT_QPA_PLATFORM=xcb "$@" >"$OUT/app.log" 2>&1 &
  APP_PID=$!
}

# Copies the program with the sound and print modules built beside it into a folder (made if missing): a copy
# that runs as the build's own does, keeping its files in that folder.
copy_program() {
  local folder="$1" built
  built=$(dirname "$PROGRAM")
  mkdir -p "$folder"
  cp "$PROGRAM" "$built/orvik-sound.so" "$built/orvik-print.so" "$folder/"
}

# Starts the program given (with any command that runs it) and opens its 75-ball caller from the start
# window; its id is left in $caller.
open_caller75() {
  start_app "$@"
  local welcome
  welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not appear"
  click_twips "$welcome" $((600 + 10215 / 2)) $((1320 + 2640 / 2))
  caller=$(find_window "Orvik Bingo Caller 5.0 - NO PATTERN") || fail "the 75-ball caller did not appear"
}

# Waits for a window by its exact caption and prints its id.
find_window() {
  local caption="$1" id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    # A program that has ended shows no more windows: say so rather than wait.
    if [ -n "$APP_PID" ] && ! kill -0 "$APP_PID" 2>/dev/null; then
      echo "the program ended before the window \"$caption\" appeared" >&2
      return 1
    fi
    sleep 0.1
  done
  return 1
}

# Waits until no visible window has the caption.
wait_window_gone() {
  local caption="$1"
  for _ in $(seq 1 100); do
    if [ -z "$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null || true)" ]; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Clicks at a point given in twips of a window's client area (15 twips a pixel).
click_twips() {
  local id="$1" x="$2" y="$3"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  local px=$((X + x / 15)) py=$((Y + y / 15))
  # Waiting for the pointer to arrive never ends when it is already there: move without waiting.
  xdotool mousemove "$px" "$py"
  sleep 0.2
  xdotool click 1
  sleep 0.4
}

# Presses a key with the window focused.
press_key() {
  local id="$1" key="$2"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.1
  xdotool key "$key"
  sleep 0.4
}

# Takes a screenshot of the whole screen. With a window given, checks that the window is drawn there: the part
# of the screen it covers shows more than a few colours, not a blank or half-drawn window.
screenshot() {
  local file="$1" id="${2:-}"
  sleep 0.5
  import -window root "$file" || fail "screenshot $file could not be taken"
  [ -n "$id" ] || return 0
  eval "$(xdotool getwindowgeometry --shell "$id")"
  local colours
  colours=$(convert "$file" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format %k info:)
  [ "$colours" -gt 50 ] || fail "screenshot $file shows the window in only $colours colours"
}

# The colour of one pixel of a screenshot as RRGGBB, at a point given in twips of a window's client area.
pixel() {
  local id="$1" shot="$2" x="$3" y="$4"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  convert "$shot" -crop "1x1+$((X + x / 15))+$((Y + y / 15))" -format '%[hex:p{0,0}]' info:
}

# Waits for the program to end and checks that it ended cleanly.
wait_app_exit() {
  for _ in $(seq 1 100); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      wait "$APP_PID"
      local rc=$?
      APP_PID=""
      [ "$rc" -eq 0 ] || fail "the program ended with code $rc"
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end"
}

# The caption of the program's message boxes.
MESSAGE_BOX="Orvik Bingo Caller"

# Whether one of the program's message boxes is on screen.
box_showing() { [ -n "$(xdotool search --onlyvisible --name "^${MESSAGE_BOX}\$" 2>/dev/null || true)" ]; }

# Answers the program's message box on screen with Return, and waits until it is gone.
answer_box() {
  local what="$1" id
  id=$(find_window "$MESSAGE_BOX") || fail "$what: no message appeared"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  xdotool key Return
  wait_window_gone "$MESSAGE_BOX" || fail "$what: the message stayed"
}

# Waits until the program (the process given) waits for the host again: its main thread asleep, waiting for
# events, at every look for half a second (a look can find it waiting for a reply of the X server in the middle
# of its work). A window keeps its buttons out of use while it works (the card sheet while it saves a sheet or
# prints), and a click it gets meanwhile is not taken. Where the kernel does not say what a thread waits in (its
# wchan reads 0 or nothing), asleep at every look is taken as waiting. A process stopped (by a debugger, say) is
# not waiting.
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

# Waits until the card sheet, opened from the chooser, has saved its new sheet of six cards into the program's
# folder given: it takes no click until it has.
wait_six_cards() {
  local folder="$1" what="$2" cards=""
  for _ in $(seq 1 300); do
    cards=$(find "$folder/GeneratedCards" -maxdepth 1 -regex '.*/[1-9][0-9][0-9][0-9][0-9][0-9]\.txt' 2>/dev/null |
      wc -l) || cards=0
    [ "$cards" -eq 6 ] && [ -z "$(find "$folder/GeneratedCards" -maxdepth 1 -name '*.lock' 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  fail "$what: the card sheet saved $cards cards, not 6"
}
