#!/usr/bin/env bash
# The progress window read over AT-SPI, as a screen reader reads it: a private
# D-Bus session with its own accessibility bus, the program with Qt's
# accessibility bridge switched on over the small record of the tests
# (lernstand_beispiel), and zugang_lernstand.py checking names and roles, a
# span changed by keys, the delete confirmation answered with Nein, and
# "Schließen". Run it through scripts/with-xvfb.sh. A missing piece of the
# accessibility stack is a failure, never a skip.
#   zugang_lernstand.sh PROGRAM BEISPIEL
set -uo pipefail
programm="$1"
beispiel="$2"
hier=$(cd "$(dirname "$0")" && pwd)

fehlt() {
    echo "zugang_lernstand: FAIL: $1" >&2
    exit 1
}
command -v dbus-launch >/dev/null || fehlt "dbus-launch is missing (Debian package dbus-x11)"
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    fehlt "/usr/libexec/at-spi-bus-launcher is missing (Debian package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    fehlt "/usr/bin/python3 cannot import pyatspi (Debian package python3-pyatspi)"

arbeit=$(mktemp -d /tmp/tamblo-lernstand-zugang.XXXXXX)
bus_pid=""
launcher_pid=""
programm_pid=""
aufraeumen() {
    [ -n "$programm_pid" ] && kill "$programm_pid" 2>/dev/null
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

"$beispiel" "$arbeit/lernstand.sqlite" || fehlt "the record could not be written"

eval "$(dbus-launch --sh-syntax)" || fehlt "dbus-launch could not start a session bus"
bus_pid=$DBUS_SESSION_BUS_PID
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$arbeit/launcher.log" 2>&1 &
launcher_pid=$!
adresse=""
for _ in $(seq 1 100); do
    adresse=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
    [ -n "$adresse" ] && break
    sleep 0.1
done
[ -n "$adresse" ] || { cat "$arbeit/launcher.log" >&2; fehlt "the accessibility bus did not start"; }

cd "$arbeit"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$programm" --datei "$arbeit/lernstand.sqlite" --lernende Anna \
    >"$arbeit/programm.log" 2>&1 &
programm_pid=$!
/usr/bin/python3 "$hier/zugang_lernstand.py" "$programm_pid" "$arbeit/lernstand.sqlite"
status=$?
if [ "$status" -eq 0 ]; then
    # The test closed the window through "Schließen".
    for _ in $(seq 1 50); do
        kill -0 "$programm_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$programm_pid" 2>/dev/null; then
        echo "zugang_lernstand: FAIL: the program still runs after Schließen" >&2
        status=1
    else
        wait "$programm_pid"
        programm_status=$?
        programm_pid=""
        [ "$programm_status" -eq 0 ] || {
            echo "zugang_lernstand: FAIL: the program ended with status $programm_status" >&2
            status=1
        }
    fi
fi
[ "$status" -eq 0 ] || tail -20 "$arbeit/programm.log" >&2
exit "$status"
