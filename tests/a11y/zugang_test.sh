#!/usr/bin/env bash
# The running program read over AT-SPI, as a screen reader reads it: a
# private D-Bus session with its own accessibility bus, the program with
# Qt's accessibility bridge switched on, and zugang_test.py checking the tree
# and the events while it plays by keys. Run it through scripts/with-xvfb.sh.
#   zugang_test.sh PROGRAM
set -uo pipefail
programm="$1"
hier=$(cd "$(dirname "$0")" && pwd)
testname=zugang_test
arbeit=$(mktemp -d /tmp/tamblo-zugang.XXXXXX)
# shellcheck source=tests/a11y/zugangsbus.sh
source "$hier/zugangsbus.sh"
zugangsbus_starten

cd "$arbeit" || fehlt "no working folder"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$programm" >"$arbeit/programm.log" 2>&1 &
programm_pid=$!
/usr/bin/python3 "$hier/zugang_test.py" "$programm_pid" "$(bash "$hier/../../scripts/programmversion.sh")"
programm_ende $? Beenden
