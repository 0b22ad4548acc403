#!/usr/bin/env bash
# Orca itself listens while a child who cannot see the list chooses its name in "Wer übt?" by
# keys (orca_wahl_test.py): each name the highlight moves to is said as it moves, a start that
# fits no name is said too, and the chosen name before the trainer opens. The chooser is the
# program PROGRAM (tests/klasse/wahl_vorfuehren), which prints the name chosen. Run it through
# scripts/with-xvfb.sh.
#   orca_wahl_test.sh PROGRAM
set -uo pipefail
programm="$1"
hier=$(cd "$(dirname "$0")" && pwd)
testname=orca_wahl_test
arbeit=$(mktemp -d /tmp/tamblo-orca.XXXXXX)
# shellcheck source=tests/a11y/zugangsbus.sh
source "$hier/zugangsbus.sh"
# shellcheck source=tests/e2e/fensterwarten.sh
source "$hier/../e2e/fensterwarten.sh"
# shellcheck source=tests/a11y/orca_starten.sh
source "$hier/orca_starten.sh"

cd "$arbeit" || fehlt "no working folder"
"$programm" >"$arbeit/gewaehlt.txt" 2>"$arbeit/programm.log" &
programm_pid=$!
fenster=$(fenster_von "$programm_pid" '^Tamblo – Wer übt\?$') || fehlt "the chooser did not show"
aktiv_abwarten "$fenster" || fehlt "the chooser did not take the focus"

/usr/bin/python3 "$hier/orca_wahl_test.py" "$log" || programm_ende 1 Enter
for _ in $(seq 1 1200); do
    kill -0 "$programm_pid" 2>/dev/null || break
    sleep 0.05
done
[ "$(cat "$arbeit/gewaehlt.txt")" = Mia ] ||
    fehlt "the chooser started '$(cat "$arbeit/gewaehlt.txt")', not Mia"
programm_ende 0 Enter
