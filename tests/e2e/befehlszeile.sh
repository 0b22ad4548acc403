#!/usr/bin/env bash
# The command lines of the trainer and of the progress window, on the offscreen platform: the
# help names --gezielt and --vorlesen, and a value either does not know ends it with status 2
# and a message in the desktop's language, before any window.
#   befehlszeile.sh TAMBLO TAMBLO-LERNSTAND
set -uo pipefail
programm="$1"
lernstand="$2"
desktop=de_DE.UTF-8
fehler=0
gezaehlt=0
pruefe() { # <name> <expected status> <text expected in the output> <arguments...>
    local name="$1" erwartet="$2" text="$3"
    shift 3
    gezaehlt=$((gezaehlt + 1))
    ausgabe=$(LANG="$desktop" LC_ALL='' QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=$(mktemp -d) \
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
# A language neither speaks: the codes they do, in the desktop's language.
pruefe sprache-unbekannt 2 \
    "tamblo: tamblo spricht die Sprache „xx“ nicht. Es spricht: de, en, fr, nl, it, es." --sprache xx
desktop=fr_FR.UTF-8 pruefe sprache-unbekannt-fr 2 \
    "tamblo ne parle pas la langue « pt_BR ». Il parle : de, en, fr, nl, it, es." --sprache=pt_BR
pruefe sprache-bekannt 0 "Usage: tamblo" --sprache EN_gb --help
programm="$lernstand" desktop=en_IE.UTF-8 pruefe lernstand-sprache-unbekannt 2 \
    "tamblo-lernstand: tamblo-lernstand does not speak the language “tr”." --sprache tr
echo "$((gezaehlt - fehler)) passed, $fehler failed"
[ "$fehler" -eq 0 ]
