#!/usr/bin/env bash
# What saves cut short left behind, cleared by the real program as it starts: the temporary files of its own
# writes in the folders of saved patterns and generated cards (hidden, with the program's mark) go, every other
# file stays as it was, the copies a host made of the program's files among them.
# Usage: left_files.sh <program> <folder for screenshots>
set -euo pipefail

source "$(cd "$(dirname "$0")" && pwd)/lib.sh"
begin "$@"

FOLDER="$OUT/program"
rm -rf "$FOLDER"
mkdir -p "$FOLDER/CustomGames" "$FOLDER/GeneratedCards"
copy_program "$FOLDER"
printf 'Kept\r\n' >"$FOLDER/CustomGames/GameList.txt"
for _ in $(seq 1 25); do printf 'blue\r\n'; done >"$FOLDER/CustomGames/Kept.txt"
printf '123456\r\n' >"$FOLDER/GeneratedCards/CardNumbersAlreadyGenerated.txt"
printf 'a note\r\n' >"$FOLDER/GeneratedCards/.notes.txt.orvik-write-AbCdEf"
HOSTS=("CustomGames/GameList.txt.backup" "CustomGames/Kept.txt.2024v1" "CustomGames/GameList.txt.Ab12Cd"
  "GeneratedCards/CardNumbersAlreadyGenerated.txt.before" "GeneratedCards/123456.txt.backup")
for f in "${HOSTS[@]}"; do printf 'a copy of mine\r\n' >"$FOLDER/$f"; done
LEFT=("CustomGames/.GameList.txt.orvik-write-Ab12Cd" "CustomGames/.Kept.txt.orvik-write-zz99ZZ"
  "GeneratedCards/.CardNumbersAlreadyGenerated.txt.orvik-write-x1y2z3" "GeneratedCards/.123456.txt.orvik-write-AbCdEf")
for f in "${LEFT[@]}"; do printf 'cut short\r\n' >"$FOLDER/$f"; done
kept_sums() {
  (cd "$FOLDER" && md5sum CustomGames/GameList.txt CustomGames/Kept.txt GeneratedCards/CardNumbersAlreadyGenerated.txt \
    GeneratedCards/.notes.txt.orvik-write-AbCdEf "${HOSTS[@]}")
}
before=$(kept_sums)

start_x
start_app "$FOLDER/orvik-bingo"
welcome=$(find_window "Welcome To Orvik Bingo Caller") || fail "the start window did not appear"
# They are cleared just after the start window's first paint, so give it a moment.
left_gone() {
  for f in "${LEFT[@]}"; do [ ! -e "$FOLDER/$f" ] || return 1; done
}
for _ in $(seq 1 50); do left_gone && break; sleep 0.1; done
for f in "${LEFT[@]}"; do [ ! -e "$FOLDER/$f" ] || fail "$f is left"; done
[ "$(kept_sums)" = "$before" ] || fail "a file of the program's changed"
[ -z "$(find "$FOLDER" -name '*.lock')" ] || fail "a lock file is left"

click_twips "$welcome" $((3240 + 4890 / 2)) $((7440 + 900 / 2))
wait_app_exit
echo "end-to-end run passed"
