#!/usr/bin/env bash
# Orca itself listens while one exercise is played by keys alone: a private D-Bus session with
# its own accessibility bus (as zugang_test.sh), Orca with its debug log, where every sentence
# it speaks stands as "SPEECH OUTPUT: '…'", the program started as a learner starts it, and
# orca_test.py playing and checking what Orca said. Run it through scripts/with-xvfb.sh.
#   orca_test.sh PROGRAM [COPY]    COPY: a file that keeps the sentences of the exercise
# Orca runs once per user: its --replace ends any other Orca of the user.
set -uo pipefail
programm="$1"
abschrift="${2:-}"
hier=$(cd "$(dirname "$0")" && pwd)
testname=orca_test
arbeit=$(mktemp -d /tmp/tamblo-orca.XXXXXX)
# shellcheck source=tests/a11y/zugangsbus.sh
source "$hier/zugangsbus.sh"
# shellcheck source=tests/e2e/fensterwarten.sh
source "$hier/../e2e/fensterwarten.sh"

# shellcheck source=tests/a11y/orca_starten.sh
source "$hier/orca_starten.sh"

cd "$arbeit" || fehlt "no working folder"
"$programm" >"$arbeit/programm.log" 2>&1 &
programm_pid=$!
fenster=""
for _ in $(seq 1 600); do
    fenster=$(xdotool search --onlyvisible --pid "$programm_pid" --name '^Tamblo V\.' 2>/dev/null | head -1)
    [ -n "$fenster" ] && break
    sleep 0.1
done
[ -n "$fenster" ] || fehlt "the program's window did not show"
aktiv_abwarten "$fenster" || fehlt "the program's window did not take the focus"

/usr/bin/python3 "$hier/orca_test.py" "$log" "$abschrift"
programm_ende $? Beenden
