# shellcheck shell=bash disable=SC2154
# Sourced by the accessibility tests: a private D-Bus session with its own accessibility bus, so
# that no desktop's screen reader or settings get in, and the end of the program under test.
# The test sets `testname` and `arbeit` (its folder) before it sources this file, and
# `programm_pid` once the program runs. A missing piece of the accessibility stack is a failure,
# never a skip.

fehlt() {
    echo "$testname: FAIL: $1" >&2
    exit 1
}
command -v dbus-launch >/dev/null || fehlt "dbus-launch is missing (Debian package dbus-x11)"
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    fehlt "/usr/libexec/at-spi-bus-launcher is missing (Debian package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    fehlt "/usr/bin/python3 cannot import pyatspi (Debian package python3-pyatspi)"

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

# Starts the session bus and the accessibility bus, and waits until the latter answers.
zugangsbus_starten() {
    local adresse=""
    eval "$(dbus-launch --sh-syntax)" || fehlt "dbus-launch could not start a session bus"
    bus_pid=$DBUS_SESSION_BUS_PID
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$arbeit/launcher.log" 2>&1 &
    launcher_pid=$!
    for _ in $(seq 1 600); do
        adresse=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
        [ -n "$adresse" ] && break
        sleep 0.1
    done
    [ -n "$adresse" ] || { cat "$arbeit/launcher.log" >&2; fehlt "the accessibility bus did not start"; }
}

# After the test script: with status 0 the test closed the program through the button named
# $2, which must have ended it with status 0. Prints the program's last lines on a failure and
# exits with the result.
#   programm_ende <status of the test script> <button>
programm_ende() {
    local status="$1" knopf="$2" programm_status
    if [ "$status" -eq 0 ]; then
        for _ in $(seq 1 600); do
            kill -0 "$programm_pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$programm_pid" 2>/dev/null; then
            echo "$testname: FAIL: the program still runs after $knopf" >&2
            status=1
        else
            wait "$programm_pid"
            programm_status=$?
            programm_pid=""
            [ "$programm_status" -eq 0 ] || {
                echo "$testname: FAIL: the program ended with status $programm_status" >&2
                status=1
            }
        fi
    fi
    [ "$status" -eq 0 ] || tail -20 "$arbeit/programm.log" >&2
    exit "$status"
}
