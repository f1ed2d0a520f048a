#!/usr/bin/env bash
# The real program in a real X server: started, found by its window captions, driven with real clicks and
# keys, photographed, and ended by its own Exit.
# Usage: start_window.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

start_x
start_app "$PROGRAM"

# The start window.
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not appear"
screenshot "$OUT/01-start-window.png"

# Exit ends the program.
click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
wait_app_exit

# The start window first shows the pictures stored when the program was built; on a machine whose fonts are set
# up otherwise (here, text without smoothing) it then shows them as this machine draws them.
cat >"$OUT/fonts-unsmoothed.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font"><edit name="antialias" mode="assign"><bool>false</bool></edit></match>
</fontconfig>
CONF
FONTCONFIG_FILE="$OUT/fonts-unsmoothed.conf" start_app "$PROGRAM"
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not appear"
sleep 1
screenshot "$OUT/02-start-window-unsmoothed.png" "$welcome"
changed=$(compare -metric AE "$OUT/01-start-window.png" "$OUT/02-start-window-unsmoothed.png" null: 2>&1 || true)
[ "${changed%%.*}" -gt 1000 ] ||
  fail "with unsmoothed fonts the start window still shows the stored pictures ($changed pixels changed)"
click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
wait_app_exit
echo "end-to-end run passed; screenshots in $OUT"
