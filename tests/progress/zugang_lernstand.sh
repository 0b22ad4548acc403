#!/usr/bin/env bash
# The progress window read over AT-SPI, as a screen reader reads it: a private
# D-Bus session with its own accessibility bus, the program with Qt's
# accessibility bridge switched on over the small record of the tests
# (lernstand_beispiel), and zugang_lernstand.py checking names and roles, a
# span changed by keys, the delete confirmation answered with Nein, and
# "Schließen". Run it through scripts/with-xvfb.sh.
#   zugang_lernstand.sh PROGRAM BEISPIEL
set -uo pipefail
programm="$1"
beispiel="$2"
hier=$(cd "$(dirname "$0")" && pwd)
testname=zugang_lernstand
arbeit=$(mktemp -d /tmp/tamblo-lernstand-zugang.XXXXXX)
# shellcheck source=tests/a11y/zugangsbus.sh
source "$hier/../a11y/zugangsbus.sh"

"$beispiel" "$arbeit/lernstand.sqlite" || fehlt "the record could not be written"
zugangsbus_starten

cd "$arbeit" || fehlt "no working folder"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$programm" --datei "$arbeit/lernstand.sqlite" --lernende Anna \
    >"$arbeit/programm.log" 2>&1 &
programm_pid=$!
/usr/bin/python3 "$hier/zugang_lernstand.py" "$programm_pid" "$arbeit/lernstand.sqlite"
programm_ende $? Schließen
