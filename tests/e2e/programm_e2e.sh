#!/usr/bin/env bash
# The real program, black box, under Xvfb and openbox: it starts with the
# level-1 caption, and the settings dialog switches to level 5.
set -euo pipefail
programm="$1"
version=$(bash "$(dirname "$0")/../../scripts/programmversion.sh")
# shellcheck source=fensterwarten.sh
. "$(dirname "$0")/fensterwarten.sh"
cd "$(mktemp -d)"
"$programm" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fenster=$(fenster_suchen --name "^Tamblo V.$version") || { echo "no window"; exit 1; }
for _ in $(seq 1 600); do
    titel=$(xdotool getwindowname "$fenster")
    [ "$titel" = "Tamblo V.$version - Level1 = bis 10 €" ] && break
    sleep 0.1
done
[ "$titel" = "Tamblo V.$version - Level1 = bis 10 €" ] || { echo "Titel: $titel"; exit 1; }

# "Einstellung" lies at 313..433 x 2..30 in the tool bar.
xdotool mousemove --window "$fenster" 373 16 click 1
dialog=$(fenster_suchen --name '^Einstellung$') || { echo "no dialog Einstellung"; exit 1; }
aktiv_abwarten "$dialog" || { echo "the dialog Einstellung did not take the focus"; exit 1; }
xdotool mousemove --window "$dialog" 48 176 click 1 key Return
for _ in $(seq 1 600); do
    titel=$(xdotool getwindowname "$fenster")
    [ "$titel" = "Tamblo V.$version - Level5 = bis 500 €" ] && break
    sleep 0.1
done
[ "$titel" = "Tamblo V.$version - Level5 = bis 500 €" ] || { echo "Titel: $titel"; exit 1; }

# "Beenden" ends the program without asking.
xdotool mousemove --window "$fenster" 80 16 click 1
for _ in $(seq 1 600); do
    kill -0 $pid 2>/dev/null || { echo "1 passed, 0 failed"; exit 0; }
    sleep 0.1
done
echo "Das Programm lief nach Beenden weiter"
exit 1
