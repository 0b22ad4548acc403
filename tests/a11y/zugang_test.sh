#!/usr/bin/env bash
# The running program read over AT-SPI, as a screen reader reads it: a
# private D-Bus session with its own accessibility bus, the program with
# Qt's accessibility bridge switched on, and zugang_test.py checking the tree
# and the events while it plays by keys. Run it through scripts/with-xvfb.sh.
# A missing piece of the accessibility stack is a failure, never a skip.
#   zugang_test.sh PROGRAM
set -uo pipefail
programm="$1"
hier=$(cd "$(dirname "$0")" && pwd)

fehlt() {
    echo "zugang_test: FAIL: $1" >&2
    exit 1
}
command -v dbus-launch >/dev/null || fehlt "dbus-launch is missing (Debian package dbus-x11)"
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    fehlt "/usr/libexec/at-spi-bus-launcher is missing (Debian package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    fehlt "/usr/bin/python3 cannot import pyatspi (Debian package python3-pyatspi)"

arbeit=$(mktemp -d /tmp/tamblo-zugang.XXXXXX)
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

# A session bus of our own, so no desktop's screen reader or settings get in.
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
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$programm" >"$arbeit/programm.log" 2>&1 &
programm_pid=$!
/usr/bin/python3 "$hier/zugang_test.py" "$programm_pid" "$(bash "$hier/../../scripts/programmversion.sh")"
status=$?
if [ "$status" -eq 0 ]; then
    # The test ended the program through "Beenden".
    for _ in $(seq 1 50); do
        kill -0 "$programm_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$programm_pid" 2>/dev/null; then
        echo "zugang_test: FAIL: the program still runs after Beenden" >&2
        status=1
    else
        wait "$programm_pid"
        programm_status=$?
        programm_pid=""
        [ "$programm_status" -eq 0 ] || {
            echo "zugang_test: FAIL: the program ended with status $programm_status" >&2
            status=1
        }
    fi
fi
[ "$status" -eq 0 ] || tail -20 "$arbeit/programm.log" >&2
exit "$status"
