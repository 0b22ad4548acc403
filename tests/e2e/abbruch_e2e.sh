#!/usr/bin/env bash
# The learner's record survives the program killed at any moment. Plays the real program by
# keys on an X display (scripts/with-xvfb.sh) and kills it with SIGKILL at a random moment,
# again and again: just after a check was pressed (while it is being stored), while a dialog is
# up, just after a dialog was answered, during start-up. After each kill the file is opened
# again and must pass PRAGMA integrity_check, hold every exercise whose check had finished,
# each once, and at most the one check that was under way beyond them.
#   abbruch_e2e.sh <tamblo> [rounds]    ABBRUCH_SEED repeats a run (default: from the clock)
#
# A check has finished when its dialog is seen: a wrong change is stored before its warning
# shows. A right change (nothing laid is right when the customer paid exactly) is stored once
# its question is answered, so it counts as finished when the next dialog shows.
set -uo pipefail
programm="$1"
runden="${2:-60}"
seed="${ABBRUCH_SEED:-$(date +%s)}"
RANDOM=$seed
echo "abbruch: seed $seed, $runden rounds (ABBRUCH_SEED=$seed repeats it)"

tmp=$(mktemp -d /tmp/tamblo-abbruch.XXXXXX)
pid=""
aufraeumen() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    rm -rf "$tmp"
}
trap aufraeumen EXIT
export XDG_DATA_HOME="$tmp/daten"
lernstand="$XDG_DATA_HOME/tamblo/lernstand.sqlite"
kind="Kind 'eins'; --"

fehler=0
falsch() {
    echo "FAILED (round $runde, seed $seed): $*" >&2
    fehler=$((fehler + 1))
    [ -n "${ABBRUCH_BILD:-}" ] && import -window root "$ABBRUCH_BILD" 2>/dev/null
    [ -s "$tmp/programm.log" ] && sed 's/^/tamblo: /' "$tmp/programm.log" >&2
}

# A short pause of 0 to $1 milliseconds.
zufallspause() { sleep "$(awk -v m="$((RANDOM % ($1 + 1)))" 'BEGIN { printf "%.3f", m / 1000 }')"; }
# A pause below a few milliseconds, spent counting: a sleep would start a process that takes
# longer than the whole way of a key press into the file.
kurze_zufallspause() {
    local i n=$((RANDOM % 4000))
    for ((i = 0; i < n; i++)); do :; done
}

# shellcheck source=fensterwarten.sh
source "$(dirname "$0")/fensterwarten.sh"

# The dialog of the program up now, or nothing.
dialog() { dialog_von "$pid"; }
# Waits up to a minute for a dialog; prints its window.
dialog_abwarten() {
    local d
    for _ in $(seq 1 1200); do
        d=$(dialog)
        [ -n "$d" ] && { echo "$d"; return 0; }
        sleep 0.05
    done
    return 1
}
# Waits until no dialog is up any more.
dialog_weg() {
    for _ in $(seq 1 1200); do
        [ -z "$(dialog)" ] && return 0
        sleep 0.05
    done
    return 1
}

# Waits for the first exercise: it moves the window to the top of the screen and puts the focus
# on "Dem Schuldner geben". A key typed before is lost, as it would be for a user.
erste_uebung_abwarten() { # <window>
    local y
    for _ in $(seq 1 1200); do
        y=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -n 's/^Y=//p')
        [ -n "$y" ] && [ "$y" -lt 60 ] && return 0
        sleep 0.05
    done
    return 1
}

zeilen() { sqlite3 -readonly "$lernstand" 'SELECT count(*) FROM uebungen' 2>/dev/null || echo 0; }

bisher=0      # exercises in the file after the last round
getoetet=0
mitgenommen=0 # kills with a check under way that was stored nonetheless
verworfen=0   # kills with a check under way that was not stored
strom_pid=""
for runde in $(seq 1 "$runden"); do
    "$programm" --lernende "$kind" >"$tmp/programm.log" 2>&1 &
    pid=$!
    fertig=0        # checks of this round known to be stored
    offen=0         # checks pressed that may or may not be stored
    art=$((RANDOM % 4))
    if [ "$art" -eq 0 ] && [ "$runde" -gt 1 ]; then
        # Killed during start-up, before any check.
        zufallspause 400
    else
        fenster=$(fenster_von "$pid" '^Tamblo V')
        if [ -z "$fenster" ] || ! aktiv_abwarten "$fenster" || ! erste_uebung_abwarten "$fenster"; then
            falsch "the window did not appear, take the focus or start its first exercise"
            break
        fi
        pruefungen=$((1 + RANDOM % 3))
        for _ in $(seq 1 "$pruefungen"); do
            # Enter on "Dem Schuldner geben", where the focus stands after each new exercise.
            xdotool key Return
            offen=1
            if ! d=$(dialog_abwarten); then
                falsch "no dialog after a check"
                break 2
            fi
            titel=$(xdotool getwindowname "$d")
            [ "$titel" = Lernstand ] && { falsch "the record gave a message"; break 2; }
            if [ "$titel" = Warnung ]; then
                fertig=$((fertig + offen))
                offen=0
            fi
            aktiv_abwarten "$d" || { falsch "the dialog did not take the focus"; break 2; }
            xdotool key Return
            if ! dialog_weg; then
                falsch "the dialog stayed"
                break 2
            fi
            # The question's answer is stored before the next exercise takes the focus; the
            # warning's exercise was counted already.
            if [ "$titel" = Information ]; then
                fertig=$((fertig + offen))
                offen=0
            fi
            aktiv_abwarten "$fenster" || { falsch "the window did not take the focus back"; break 2; }
        done
        case $art in
        0)
            # Just after a check was pressed: its exercise is being stored. No delay after the
            # key: xdotool would wait 12 ms by default before it returns.
            xdotool key --delay 0 Return
            offen=1
            kurze_zufallspause
            ;;
        1)
            # In a stream of checks and answers, one every few milliseconds, so that storing
            # goes on most of the time; any of them may be under way.
            tasten=$((4 + RANDOM % 12))
            mapfile -t strom < <(yes Return | head -n "$tasten")
            xdotool key --delay 3 "${strom[@]}" &
            strom_pid=$!
            zufallspause 40
            offen=$tasten
            ;;
        2)
            # While the check's dialog is up.
            xdotool key Return
            offen=1
            if d=$(dialog_abwarten); then
                [ "$(xdotool getwindowname "$d")" = Warnung ] && { fertig=$((fertig + 1)); offen=0; }
            fi
            zufallspause 50
            ;;
        3)
            # At a random moment of play, checks and dialogs going on.
            xdotool key Return
            offen=1
            zufallspause 60
            ;;
        esac
    fi
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=""
    # A stream of keys still typing goes on into the next program otherwise; stopped between
    # press and release, it leaves Enter held, and a held key clicks nothing. Only our own
    # stream: other tests run their xdotool beside this one.
    if [ -n "$strom_pid" ]; then
        kill "$strom_pid" 2>/dev/null
        wait "$strom_pid" 2>/dev/null
        strom_pid=""
    fi
    xdotool keyup Return 2>/dev/null
    getoetet=$((getoetet + 1))

    [ -f "$lernstand" ] || { [ $((bisher + fertig)) -eq 0 ] && continue; falsch "no record file"; break; }
    pruefung=$(sqlite3 "$lernstand" 'PRAGMA integrity_check' 2>&1)
    [ "$pruefung" = ok ] || falsch "integrity_check: $pruefung"
    jetzt=$(zeilen)
    [ "$jetzt" -ge $((bisher + fertig)) ] ||
        falsch "$jetzt exercises stored, but $((bisher + fertig)) checks had finished"
    [ "$jetzt" -le $((bisher + fertig + offen)) ] ||
        falsch "$jetzt exercises stored, more than the $((bisher + fertig + offen)) checks pressed"
    # The sums per day are written in the same transaction as the exercise.
    summen=$(sqlite3 "$lernstand" 'SELECT (SELECT count(*) FROM uebungen) -
        (SELECT coalesce(sum(beurteilt + abgelehnt), 0) FROM tage)')
    [ "$summen" = 0 ] || falsch "the sums per day are off by $summen exercises"
    doppelt=$(sqlite3 "$lernstand" 'SELECT count(*) - count(DISTINCT kennung) FROM uebungen')
    [ "$doppelt" = 0 ] || falsch "$doppelt exercises stored twice"
    fremde=$(sqlite3 "$lernstand" "SELECT count(*) FROM lernende WHERE name <> '${kind//\'/\'\'}'")
    [ "$fremde" = 0 ] || falsch "a learner other than the one started with"
    if [ "$offen" -ge 1 ]; then
        if [ "$jetzt" -gt $((bisher + fertig)) ]; then
            mitgenommen=$((mitgenommen + 1))
        else
            verworfen=$((verworfen + 1))
        fi
    fi
    bisher=$jetzt
    [ "$fehler" -gt 0 ] && break
done

echo "abbruch: $getoetet kills, $bisher exercises stored, $fehler failures; a check under way" \
    "at $((mitgenommen + verworfen)) kills: $mitgenommen of them stored, $verworfen not"
[ "$fehler" -eq 0 ] && [ "$getoetet" -eq "$runden" ] && [ "$bisher" -gt 0 ]
