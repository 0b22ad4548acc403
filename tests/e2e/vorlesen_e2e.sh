#!/usr/bin/env bash
# Reading aloud, end to end under Xvfb and openbox: a private speech-dispatcher whose module
# writes every sentence it is asked to speak into a file (the platform notes' recipe), and the
# trainer started with --vorlesen, in German and in French, played by real mouse input: the
# exercise is read once its payment lies and again on F5, each piece dragged from the tray into "Dein Geld" is
# named with the new total, the check's verdict follows, and the next exercise is read. The
# file must hold those sentences, in that order.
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
    exit 1
}
command -v speech-dispatcher >/dev/null || fehler "speech-dispatcher is missing"

arbeit=$(mktemp -d /tmp/tamblo-vorlesen.XXXXXX)
export HOME="$arbeit/heim" XDG_CONFIG_HOME="$arbeit/heim/.config" XDG_DATA_HOME="$arbeit/daten"
export XDG_RUNTIME_DIR="$arbeit/lauf"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
gesagt="$arbeit/gesagt.txt"
spd_pid=""
pid=""
aufraeumen() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$spd_pid" ] && kill "$spd_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

# No sound device: the module writes, it does not play.
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
konf="$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -p "$konf/modules"
grep -vE '^[[:space:]]*(AddModule|DefaultModule|AudioOutputMethod)' \
    /etc/speech-dispatcher/speechd.conf >"$konf/speechd.conf"
cat >>"$konf/speechd.conf" <<KONF
AddModule "mitschrift" "sd_generic" "mitschrift.conf"
DefaultModule mitschrift
AudioOutputMethod "alsa"
KONF
cat >"$konf/modules/mitschrift.conf" <<KONF
GenericExecuteSynth "echo \'\$DATA\' >> $gesagt"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "fr" "fr" "utf-8"
AddVoice "de" "MALE1" "de"
AddVoice "fr" "MALE1" "fr"
KONF
speech-dispatcher -s -t 300 -C "$konf" -L "$arbeit" >"$arbeit/spd.out" 2>&1 &
spd_pid=$!
for _ in $(seq 1 600); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || fehler "speech-dispatcher did not start"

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

spielen() { # <code> <LANG>
    local code="$1" sprache="$2"
    : >"$gesagt"
    LANG="$sprache" LC_ALL= "$programm" --vorlesen --sprache "$code" >"$arbeit/programm.log" 2>&1 &
    pid=$!
    local fenster
    fenster=$(fenster_von "$pid" '^Tamblo V') || fehler "$code: no window"
    aktiv_abwarten "$fenster" || fehler "$code: the window did not take the focus"
    zeilen_abwarten 1 || fehler "$code: the exercise was not read"
    local r z
    read -r r z <<<"$(python3 "$orakel" betrag "$code" "$(saetze | head -1)")" ||
        fehler "$code: the exercise's sentence does not read"
    # F5 reads it again.
    xdotool key F5
    zeilen_abwarten 2 || fehler "$code: F5 did not read the exercise again"
    local n=2
    while read -r _ x y; do
        # As a hand moves: a pause after the press and between the moves, so that each
        # lands as its own event.
        xdotool mousemove --window "$fenster" "$x" "$y" mousedown 1 sleep 0.1 \
            mousemove --window "$fenster" $((x - 30)) $((y + 40)) sleep 0.05 \
            mousemove --window "$fenster" 180 560 sleep 0.05 mouseup 1
        n=$((n + 1))
        zeilen_abwarten "$n" || fehler "$code: the piece at $x,$y was not read"
    done < <(python3 "$orakel" stuecke $((z - r)))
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
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=""
    echo "vorlesen_e2e: $code: $(saetze | grep -c .) sentences as expected"
    saetze | sed "s/^/    /"
}

spielen de de_DE.UTF-8
spielen fr de_DE.UTF-8
echo "vorlesen_e2e: 2 passed, 0 failed"
