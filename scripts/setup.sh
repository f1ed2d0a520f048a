#!/usr/bin/env bash
# Installs the Debian packages the build, the program and its tests need, when any is missing.
# Runs as root on Debian 12; does nothing when everything is already there.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins libgl-dev
  # the font configuration is read ahead, while the application object is made
  libfontconfig-dev
  libgtest-dev libbenchmark-dev
  # the start benchmark watches windows on the X server (DAMAGE) and clicks them (XTEST)
  libxcb-damage0-dev libxcb-xtest0-dev
  # fonts the windows are drawn with (metric twins of Arial and Times New Roman)
  fonts-liberation
  # voices and sound playback
  espeak-ng
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-alsa gstreamer1.0-pulseaudio
  # the end-to-end test in a real X server; the files a run opens, and the messages read off the screen
  xvfb xdotool imagemagick strace tesseract-ocr tesseract-ocr-eng
  # the end-to-end test of the program under a debugger, attached to and read from a core file
  gdb
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "These packages are missing: ${missing[*]}" >&2
  echo "Run this script as root (or install them with apt-get) and try again." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
