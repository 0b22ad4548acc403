#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Does nothing when everything is there already.
set -euo pipefail

PACKAGES=(
  cmake g++ make pkg-config ninja-build
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libqt6sql6-sqlite sqlite3 tzdata
  libqt6sql6-psql libpq-dev postgresql openssl
  libjpeg62-turbo-dev libfontconfig-dev libxtst-dev
  libgtest-dev libgmock-dev googletest
  clang clang-format libclang-rt-14-dev
  xvfb xauth openbox xdotool wmctrl imagemagick x11-utils
  at-spi2-core dbus-x11 python3-pyatspi
  orca speech-dispatcher speech-dispatcher-espeak-ng
  fonts-dejavu-core fonts-liberation2
  desktop-file-utils appstream dpkg-dev file valgrind time
  lintian man-db groff-base xclip adwaita-qt6
  qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n poppler-utils
  qt6-tools-dev qt6-l10n-tools
  qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev
  locales
)

# The locales the program is tested in: our users' German one, Turkish for
# its dotted and dotless i, and those of the languages the program speaks.
LOCALES=(de_DE.UTF-8 tr_TR.UTF-8 fr_FR.UTF-8 en_IE.UTF-8 en_US.UTF-8 nl_NL.UTF-8
  it_IT.UTF-8 es_ES.UTF-8)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

locales_erzeugen() {
    local fehlt=()
    for l in "${LOCALES[@]}"; do
        # locale -a writes "de_DE.utf8" for "de_DE.UTF-8".
        local kurz="${l%%.*}.utf8"
        locale -a 2>/dev/null | grep -qx "$kurz" || fehlt+=("$l")
    done
    [ ${#fehlt[@]} -eq 0 ] && return 0
    echo "install-deps: generating locales ${fehlt[*]}"
    for l in "${fehlt[@]}"; do
        if grep -q "^# *$l UTF-8" /etc/locale.gen; then
            $SUDO sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
        elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
            echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
        fi
    done
    $SUDO locale-gen >/dev/null
}

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
locales_erzeugen
