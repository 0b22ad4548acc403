#!/usr/bin/env bash
# The program in another language than German, as a child on a French or Irish desktop
# meets it: the language comes from the locale the test runs in (LANG), the tree is read
# over AT-SPI on a private accessibility bus, one exercise is played by keys and the help
# opened beside the table. Run it through scripts/with-xvfb.sh on a screen wide enough
# for the help (XVFB_SCREEN).
#   sprachen_test.sh PROGRAM CODE
set -uo pipefail
programm="$1"
sprache="$2"
hier=$(cd "$(dirname "$0")" && pwd)
testname="sprachen_test ($sprache)"
arbeit=$(mktemp -d /tmp/tamblo-sprachen.XXXXXX)
# shellcheck source=tests/a11y/zugangsbus.sh
source "$hier/zugangsbus.sh"
zugangsbus_starten

cd "$arbeit" || fehlt "no working folder"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$programm" >"$arbeit/programm.log" 2>&1 &
programm_pid=$!
/usr/bin/python3 "$hier/sprachen_test.py" "$programm_pid" \
    "$(bash "$hier/../../scripts/programmversion.sh")" "$sprache"
programm_ende $? "the quit button"
