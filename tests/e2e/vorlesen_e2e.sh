#!/usr/bin/env bash
# Reading aloud, end to end under Xvfb and openbox, inside mit_sprachausgabe.sh: a private
# speech-dispatcher whose module writes every sentence it is asked to speak into a file, and a
# D-Bus session of its own with the accessibility bus. The trainer is played by real mouse
# input, in German as nobody chose and in French with --vorlesen: the exercise is read once its
# payment lies and again on F5, each piece dragged from the tray into "Dein Geld" is named with
# the new total, the check's verdict follows, and the next exercise is read. The file must hold
# those sentences, in that order. Then the quiet runs, where the same play says nothing and only
# F5 reads the exercise: the German learner after turning "Alles vorlesen" off (kept in her
# record), and a new learner while the accessibility bus says a screen reader runs, and while
# Orca runs started by hand.
#   vorlesen_e2e.sh PROGRAM
set -uo pipefail
programm="$1"
hier=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=fensterwarten.sh
. "$hier/fensterwarten.sh"
orakel="$hier/vorlesen_erwartet.py"
fehler() {
    echo "vorlesen_e2e: FAIL: $1" >&2
    [ -f "$gesagt" ] && { echo "--- said:" >&2; saetze >&2; }
    [ -f "$arbeit/programm.log" ] && { echo "--- the program's output:" >&2; tail -20 "$arbeit/programm.log" >&2; }
    exit 1
}
[ -n "${MITSCHRIFT:-}" ] || fehler "run it inside mit_sprachausgabe.sh"

arbeit=$(mktemp -d /tmp/tamblo-vorlesen.XXXXXX)
export XDG_DATA_HOME="$arbeit/daten"
mkdir -p "$XDG_DATA_HOME"
gesagt="$MITSCHRIFT"
pid=""
orca_pid=""
aufraeumen() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$orca_pid" ] && kill "$orca_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# The quiet run sets the accessibility bus's ScreenReaderEnabled.
bildschirmleser() { # true|false
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled "variant:boolean:$1" >/dev/null
}
bildschirmleser false || fehler "the accessibility bus does not answer"

# What was said, one request a line: the module is handed a long text sentence by sentence,
# each after the first beginning with its space, and those are joined again.
saetze() {
    [ -f "$gesagt" ] && sed -e ':a' -e 'N' -e '$!ba' -e 's/\n / /g' "$gesagt"
}

# Waits until at least $1 requests were said; a minute at most.
zeilen_abwarten() {
    for _ in $(seq 1 1200); do
        [ "$(saetze | grep -c .)" -ge "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

starten() { # <code> <LANG> [argument ...]
    local code="$1" sprache="$2"
    shift 2
    : >"$gesagt"
    LANG="$sprache" LC_ALL='' "$programm" --sprache "$code" "$@" >"$arbeit/programm.log" 2>&1 &
    pid=$!
    fenster=$(fenster_von "$pid" '^Tamblo V') || fehler "$code: no window"
    aktiv_abwarten "$fenster" || fehler "$code: the window did not take the focus"
}

# Drags the fewest pieces for $1 cents into "Dein Geld", each named before the next when
# $2 sentences were said before it; with $2 empty nothing is waited for.
ablegen() { # <cent> [lines before]
    local n="${2:-}"
    while read -r _ x y; do
        # As a hand moves: a pause after the press and between the moves, so that each
        # lands as its own event.
        xdotool mousemove --window "$fenster" "$x" "$y" mousedown 1 sleep 0.1 \
            mousemove --window "$fenster" $((x - 30)) $((y + 40)) sleep 0.05 \
            mousemove --window "$fenster" 180 560 sleep 0.05 mouseup 1
        [ -n "$n" ] || continue
        n=$((n + 1))
        zeilen_abwarten "$n" || fehler "the piece at $x,$y was not read"
    done < <(python3 "$orakel" stuecke "$1")
}

beenden() {
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=""
}

spielen() { # <code> <LANG> [argument ...]
    local code="$1"
    starten "$@"
    zeilen_abwarten 1 || fehler "$code: the exercise was not read"
    local r z
    read -r r z <<<"$(python3 "$orakel" betrag "$code" "$(saetze | head -1)")" ||
        fehler "$code: the exercise's sentence does not read"
    # F5 reads it again.
    xdotool key F5
    zeilen_abwarten 2 || fehler "$code: F5 did not read the exercise again"
    ablegen $((z - r)) 2
    local n=$((2 + $(python3 "$orakel" stuecke $((z - r)) | grep -c .)))
    # "Dem Schuldner geben"; its question answered with Enter (Ja): a new exercise.
    xdotool mousemove --window "$fenster" 148 658 click 1
    zeilen_abwarten $((n + 1)) || fehler "$code: the verdict was not read"
    local dialog
    dialog=$(fenster_suchen --pid "$pid" --name '^Information$') || fehler "$code: no question"
    aktiv_abwarten "$dialog" || fehler "$code: the question did not take the focus"
    xdotool key Return
    zeilen_abwarten $((n + 2)) || fehler "$code: the next exercise was not read"
    local erwartet
    erwartet=$(python3 "$orakel" folge "$code" "$r" "$z")
    local i=0
    while IFS= read -r soll; do
        i=$((i + 1))
        ist=$(saetze | sed -n "${i}p")
        if [ "$i" -eq "$(wc -l <<<"$erwartet")" ]; then
            [[ "$ist" == "$soll"* ]] || fehler "$code: line $i is '$ist', expected '$soll…'"
        else
            [ "$ist" = "$soll" ] || fehler "$code: line $i is '$ist', expected '$soll'"
        fi
    done <<<"$erwartet"
    echo "vorlesen_e2e: $code: $(saetze | grep -c .) sentences as expected"
    saetze | sed "s/^/    /"
}

# In German, with nothing said by itself: three pieces laid after the window showed, then F5
# twice, which must be all that was said. The second F5 is waited for by the count of the
# exercise's sentences: once it is written, so is everything asked before it.
still() { # <what> [argument ...]
    local was="$1"
    shift
    starten de de_DE.UTF-8 "$@"
    ablegen 260
    xdotool key F5
    zeilen_abwarten 1 || fehler "$was: F5 did not read the exercise"
    local n
    n=$(aufgaben)
    xdotool key F5
    for _ in $(seq 1 1200); do
        [ "$(aufgaben)" -gt "$n" ] && break
        sleep 0.05
    done
    [ "$(aufgaben)" -gt "$n" ] || fehler "$was: F5 did not read the exercise again"
    if [ "$(saetze | grep -c .)" -ne 2 ] || [ "$(aufgaben)" -ne 2 ]; then
        fehler "$was: more was said than the exercise on F5"
    fi
    beenden
    echo "vorlesen_e2e: $was: only F5 was read"
}

# How many of the sentences said are the exercise's.
aufgaben() {
    saetze | grep -c '^Die Rechnung beträgt '
}

# Waits until the record in the data folder $1 keeps the choice $2 for its one learner.
gewaehlt_abwarten() { # <data folder> <0|1>
    local datei
    for _ in $(seq 1 600); do
        datei=$(find "$1" -name lernstand.sqlite)
        [ -n "$datei" ] &&
            [ "$(sqlite3 "$datei" 'SELECT group_concat(vorlesen) FROM lernende' 2>/dev/null)" = "$2" ] &&
            return 0
        sleep 0.05
    done
    return 1
}

# Nobody chose: reading aloud is on. "Alles vorlesen" turned off at the end is kept in the
# learner's record.
spielen de de_DE.UTF-8
xdotool mousemove --window "$fenster" 300 112 click 1
gewaehlt_abwarten "$XDG_DATA_HOME" 0 || fehler "turning \"Alles vorlesen\" off was not kept in the record"
beenden
still "turned off in the record"

# --vorlesen is kept in the record with the first check.
XDG_DATA_HOME="$arbeit/daten-fr" spielen fr de_DE.UTF-8 --vorlesen
beenden
gewaehlt_abwarten "$arbeit/daten-fr" 1 || fehler "--vorlesen was not kept in the record"

bildschirmleser true
XDG_DATA_HOME="$arbeit/daten-neu" still "beside a screen reader"
bildschirmleser false
# Orca started by hand leaves the switch off: a process of that name is a screen reader too.
mkdir -p "$arbeit/bin"
printf 'while :; do sleep 1; done\n' >"$arbeit/bin/orca"
bash "$arbeit/bin/orca" &
orca_pid=$!
XDG_DATA_HOME="$arbeit/daten-orca" still "beside Orca started by hand"
kill "$orca_pid"
orca_pid=""
bildschirmleser true
# Chosen on the command line, it reads beside a screen reader too.
XDG_DATA_HOME="$arbeit/daten-neu" spielen de de_DE.UTF-8 --vorlesen
beenden
echo "vorlesen_e2e: 6 passed, 0 failed"
