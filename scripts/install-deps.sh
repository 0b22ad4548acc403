#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Does nothing when everything is there already.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libjpeg62-turbo-dev libxtst-dev
  libgtest-dev libgmock-dev googletest
  clang clang-format libclang-rt-14-dev
  xvfb xauth openbox xdotool wmctrl imagemagick x11-utils
  at-spi2-core dbus-x11 python3-pyatspi
  fonts-dejavu-core fonts-liberation2
  desktop-file-utils appstream dpkg-dev file valgrind
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
