#!/usr/bin/env bash
# The real program, black box, under usual, unusual and broken locale
# settings: it starts with its German caption, lays out the first payment,
# ends on "Beenden" and writes nothing to the terminal a user would have to
# understand. (The amounts themselves are compared by start_e2e_test, which
# runs under the same settings.)
set -uo pipefail
programm="$1"
version=$(bash "$(dirname "$0")/../../scripts/programmversion.sh")
ordner=$(mktemp -d)
cd "$ordner" || exit 1
trap 'rm -rf "$ordner"' EXIT

bestanden=0
fehler=0
lauf() {
    local name="$1"
    shift
    env -u LANG -u LANGUAGE -u LC_ALL -u LC_CTYPE -u LC_NUMERIC -u LC_MESSAGES "$@" \
        "$programm" 2>"$ordner/stderr" &
    local pid=$!
    local titel="" fenster=""
    for _ in $(seq 1 600); do
        fenster=$(xdotool search --name "^Tamblo V.$version" 2>/dev/null | head -1)
        [ -n "$fenster" ] && titel=$(xdotool getwindowname "$fenster" 2>/dev/null)
        [ "$titel" = "Tamblo V.$version - Level1 = bis 10 €" ] && break
        sleep 0.1
    done
    local gut=1
    if [ "$titel" != "Tamblo V.$version - Level1 = bis 10 €" ]; then
        echo "$name: Titel \"$titel\""
        gut=0
    else
        xdotool mousemove --window "$fenster" 80 16 click 1
    fi
    for _ in $(seq 1 600); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 $pid 2>/dev/null; then
        echo "$name: läuft nach Beenden weiter"
        kill $pid
        gut=0
    fi
    wait $pid 2>/dev/null
    if [ -s "$ordner/stderr" ]; then
        echo "$name: Ausgabe auf stderr:"
        cat "$ordner/stderr"
        gut=0
    fi
    if [ $gut = 1 ]; then
        bestanden=$((bestanden + 1))
    else
        fehler=$((fehler + 1))
    fi
}

lauf "de_DE.UTF-8" LANG=de_DE.UTF-8
lauf "tr_TR.UTF-8" LANG=tr_TR.UTF-8
lauf "ohne LANG"
lauf "LANG=C" LANG=C
lauf "LC_ALL=C.UTF-8" LC_ALL=C.UTF-8
lauf "LC_NUMERIC=de_DE.UTF-8, LANG=C" LANG=C LC_NUMERIC=de_DE.UTF-8
lauf "nicht installiert" LANG=xx_YY.UTF-8
lauf "ohne UTF-8" LANG=de_DE

echo "$bestanden passed, $fehler failed"
[ $fehler -eq 0 ]
