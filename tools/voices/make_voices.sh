#!/bin/sh
# Makes the spoken numbers the two callers play, with espeak-ng, into the program's folder:
#
#   EnglishNumbers/B1.WAV   .. O75.WAV     "B, 1"    75-ball, English
#   FrenchNumbers/B1fr.WAV  .. O75fr.WAV   "bé, un"  75-ball, French
#   SpanishNumbers/B1SP.WAV .. O75SP.WAV   "be, uno" 75-ball, Spanish
#   EnglishNumbers/1EN.WAV  .. 90EN.WAV    "1"       90-ball, English
#   FrenchNumbers/1FR.WAV   .. 90FR.WAV    "un"      90-ball, French
#
# The names are matched exactly, case included, so they are written exactly so here.
#
# Usage: make_voices.sh PROGRAM_FOLDER STAMP_FILE
#   ESPEAK_NG   the speech program (default: espeak-ng on the PATH)
#   VOICE_JOBS  how many files are made at once (default: one per core)
#
# Only what is needed is made: every file when this script or espeak-ng changed since the last full set (the
# stamp file holds a checksum of both), otherwise only the files that are missing or empty. Without espeak-ng
# it says so once and makes nothing; the callers then play their default sound.
set -eu

if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM_FOLDER STAMP_FILE" >&2
  exit 2
fi
out=$1
stamp=$2
espeak=${ESPEAK_NG:-espeak-ng}

if ! command -v "$espeak" >/dev/null 2>&1; then
  echo "Voice files: espeak-ng is not installed, so none were made; the callers will play the default sound."
  exit 0
fi

# A caller in a hall speaks clearly and a little slowly: 140 words a minute against espeak-ng's 175. The
# comma between letter and number gives the short pause a caller leaves there.
rate=140

# The checksum of the maker: this script (its texts, names and settings) and the espeak-ng that speaks them.
maker_sum=$({ cat "$0"; "$espeak" --version; } | cksum)

full=yes
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$maker_sum" ]; then
  full=no
fi

# One line per file: espeak-ng voice, the words, the file. A lone capital letter is said by its name in
# each language (English "bee", French "bé", Spanish "be"; "G" is "gee", "gé", "ge"), so the 75-ball texts
# give the column letter as a capital in all three.
list_files() {
  n=1
  while [ "$n" -le 75 ]; do
    case $(((n - 1) / 15)) in
      0) letter=B ;;
      1) letter=I ;;
      2) letter=N ;;
      3) letter=G ;;
      *) letter=O ;;
    esac
    printf '%s\t%s\t%s\n' en "$letter, $n" "EnglishNumbers/$letter$n.WAV"
    printf '%s\t%s\t%s\n' fr "$letter, $n" "FrenchNumbers/$letter${n}fr.WAV"
    printf '%s\t%s\t%s\n' es "$letter, $n" "SpanishNumbers/$letter${n}SP.WAV"
    n=$((n + 1))
  done
  n=1
  while [ "$n" -le 90 ]; do
    printf '%s\t%s\t%s\n' en "$n" "EnglishNumbers/${n}EN.WAV"
    printf '%s\t%s\t%s\n' fr "$n" "FrenchNumbers/${n}FR.WAV"
    n=$((n + 1))
  done
}

work=$(mktemp -d "${TMPDIR:-/tmp}/orvik-voices.XXXXXX")
trap 'rm -rf "$work"' EXIT HUP INT TERM

jobs=${VOICE_JOBS:-$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 4)}
[ "$jobs" -ge 1 ] 2>/dev/null || jobs=1

# Deal the files to be made round the workers.
total=0
todo=0
tab=$(printf '\t')
list_files > "$work/all"
while IFS=$tab read -r voice text file; do
  total=$((total + 1))
  if [ "$full" = yes ] || [ ! -s "$out/$file" ]; then
    printf '%s\t%s\t%s\n' "$voice" "$text" "$file" >> "$work/part.$((todo % jobs))"
    todo=$((todo + 1))
  fi
done < "$work/all"

if [ "$todo" -eq 0 ]; then
  exit 0
fi

mkdir -p "$out/EnglishNumbers" "$out/FrenchNumbers" "$out/SpanishNumbers"
# A full set under an old maker is no longer a full set until every file has been made anew.
if [ "$full" = yes ]; then
  rm -f "$stamp"
fi

# Each worker makes its share; a file appears whole or not at all (written beside, then renamed).
speak_share() {
  while IFS=$tab read -r voice text file; do
    if "$espeak" -v "$voice" -s "$rate" -w "$out/$file.part" "$text" < /dev/null && [ -s "$out/$file.part" ]; then
      mv -f "$out/$file.part" "$out/$file" || true
    fi
    rm -f "$out/$file.part"
  done < "$1"
}

for share in "$work"/part.*; do
  speak_share "$share" &
done
wait

# The stamp is written only over a whole set.
missing=0
while IFS=$tab read -r voice text file; do
  if [ ! -s "$out/$file" ]; then
    [ "$missing" -gt 0 ] || first=$file
    missing=$((missing + 1))
  fi
done < "$work/all"
if [ "$missing" -gt 0 ]; then
  echo "Voice files: espeak-ng could not make $missing of $todo in $out, the first $first" >&2
  exit 1
fi

printf '%s\n' "$maker_sum" > "$stamp.part"
mv -f "$stamp.part" "$stamp"
echo "Voice files: made $todo of $total in $out"
