#!/usr/bin/env bash
# The trainer's command line, on the offscreen platform: the help names --gezielt and
# --vorlesen, and a value it does not know ends the program with status 2 and a message,
# before any window.
set -uo pipefail
programm="$1"
fehler=0
pruefe() { # <name> <expected status> <text expected in the output> <arguments...>
    local name="$1" erwartet="$2" text="$3"
    shift 3
    ausgabe=$(LANG=de_DE.UTF-8 LC_ALL= QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$(mktemp -d) \
        timeout 60 "$programm" "$@" 2>&1)
    status=$?
    if [ "$status" -ne "$erwartet" ] || ! grep -qF -- "$text" <<<"$ausgabe"; then
        echo "$name: status $status, expected $erwartet with \"$text\"; output:"
        echo "$ausgabe"
        fehler=$((fehler + 1))
    fi
}
pruefe hilfe 0 "--gezielt an|aus Gezieltes Üben an oder aus" --help
pruefe unbekannter-wert 2 "Nach --gezielt kommt „an“ oder „aus“, nicht „vielleicht“." \
    --gezielt vielleicht
pruefe ohne-wert 2 "Nach --lernende, --gezielt oder --sprache fehlt ein Wert." --gezielt
pruefe englisch 2 "--gezielt takes “an” (on) or “aus” (off), not “ja”." \
    --sprache en --gezielt ja
pruefe hilfe-vorlesen 0 "--vorlesen [aus] Liest jede Übung" --help
pruefe vorlesen-wert 2 "Nach --vorlesen kommt „an“, „aus“ oder nichts, nicht „laut“." \
    --vorlesen=laut
echo "$((6 - fehler)) passed, $fehler failed"
[ "$fehler" -eq 0 ]
