#!/usr/bin/env bash
# Random real X input (xdotool) on the program, black box, under Xvfb with
# openbox (run it through scripts/with-xvfb.sh): clicks, drags with both
# buttons, tool-bar buttons, "Dem Schuldner geben", keys, maximize and
# restore, fast volleys that land in the program's pauses, and answers to
# every dialog. The program must stay up for the whole time and end
# cleanly through "Beenden"; built with sanitizers, they must stay silent,
# leaks at the exit included.
#   x_soak.sh PROGRAM [SECONDS]     SOAK_SEED repeats a run (default 20240611)
set -uo pipefail
programm="$1"
dauer="${2:-120}"
# shellcheck source=../e2e/fensterwarten.sh
. "$(dirname "$0")/../e2e/fensterwarten.sh"
saat="${SOAK_SEED:-20240611}"
hier=$(cd "$(dirname "$0")" && pwd)
version=$(bash "$hier/../../scripts/programmversion.sh")
arbeit=$(mktemp -d /tmp/tamblo-xsoak.XXXXXX)
cd "$arbeit"

# The web and help buttons open through xdg-open: nothing may start.
mkdir bin
printf '#!/bin/sh\nexit 0\n' >bin/xdg-open
chmod +x bin/xdg-open
export PATH="$arbeit/bin:$PATH"
# The learner's record the checks go into, in the run's own folder.
export XDG_DATA_HOME="$arbeit/daten"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$arbeit/san"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$arbeit/san"
export LSAN_OPTIONS="suppressions=$hier/lsan.supp:print_suppressions=0"

"$programm" >"$arbeit/ausgabe" 2>&1 &
pid=$!
trap 'kill -9 $pid 2>/dev/null' EXIT

fenster=$(timeout 60 xdotool search --sync --name "^Tamblo V.$version" | head -1)
[ -n "$fenster" ] || { echo "x_soak: no window"; cat "$arbeit/ausgabe"; exit 1; }
aktiv_abwarten "$fenster" || { echo "x_soak: the window did not take the focus"; exit 1; }

RANDOM=$saat
ereignisse=0
dialoge=0
zufall() { echo $((RANDOM % $1)); }

# A point of the 726 x 708 client area, never on "Beenden" (25..137 x 2..30).
punkt() {
    local x y
    while :; do
        x=$(zufall 726)
        y=$(zufall 708)
        if [ "$x" -lt 20 ] || [ "$x" -gt 142 ] || [ "$y" -gt 34 ]; then break; fi
    done
    echo "$x $y"
}
# Somewhere on the tray, the areas or the pieces.
tischpunkt() {
    case $(zufall 3) in
    0) echo "$((20 + $(zufall 680))) $((145 + $(zufall 270)))" ;; # tray
    1) echo "$(zufall 370) $((480 + $(zufall 155)))" ;;          # learner's area
    *) echo "$((380 + $(zufall 340))) $((480 + $(zufall 155)))" ;; # customer's area
    esac
}

# Runs xdotool and counts the presses, releases, moves and keys it sends.
x() {
    xdotool "$@" >/dev/null 2>&1
    local a
    for a in "$@"; do
        case "$a" in
        click) ereignisse=$((ereignisse + 2)) ;;
        mousedown | mouseup | mousemove | key) ereignisse=$((ereignisse + 1)) ;;
        esac
    done
}

dialog_beantworten() {
    local d name
    # A modal dialog takes the focus; a search over all windows is slower.
    d=$(xdotool getactivewindow 2>/dev/null)
    name=$(xdotool getwindowname "$d" 2>/dev/null)
    case "$name" in
    Information | Warnung | Einstellung | Fehler) ;;
    *)
        [ "$1" = gruendlich ] || return 1
        d=$(xdotool search --onlyvisible --name '^(Information|Warnung|Einstellung|Fehler)$' 2>/dev/null | head -1)
        [ -n "$d" ] || return 1
        name=$(xdotool getwindowname "$d" 2>/dev/null)
        ;;
    esac
    dialoge=$((dialoge + 1))
    xdotool windowactivate --sync "$d" >/dev/null 2>&1
    case "$name" in
    Einstellung)
        for _ in $(seq 0 $(zufall 3)); do
            local r=$(zufall 7)
            if [ "$r" -eq 6 ]; then
                x mousemove --window "$d" 24 32 click 1
            else
                x mousemove --window "$d" $((48 + 168 * (r % 2))) $((96 + 40 * (r / 2))) click 1
            fi
        done
        case $(zufall 4) in
        0) x key --window "$d" Escape ;& # Escape closes nothing here
        1) x mousemove --window "$d" 193 241 click 1 ;;
        2) x key --window "$d" Return ;;
        *) wmctrl -c Einstellung ;;
        esac
        ;;
    Information)
        case $(zufall 4) in
        0 | 1) x key --window "$d" alt+j ;;
        2) x key --window "$d" alt+n ;;
        *) x key --window "$d" Escape ;;
        esac
        ;;
    *)
        case $(zufall 2) in
        0) x key --window "$d" Return ;;
        *) x key --window "$d" Escape ;;
        esac
        ;;
    esac
    # xdotool dies when the window it types into closes under it, and may
    # leave the key held; no learner's key stays down for good.
    xdotool keyup Return Escape alt+j alt+n >/dev/null 2>&1
    sleep 0.05
    return 0
}

ende=$((SECONDS + dauer))
while [ $SECONDS -lt $ende ]; do
    if ! kill -0 $pid 2>/dev/null; then
        echo "x_soak: the program ended after $ereignisse events (seed $saat)"
        break
    fi
    dialog_beantworten schnell && continue
    case $(zufall 20) in
    0 | 1 | 2 | 3) # a click somewhere
        x mousemove --window "$fenster" $(punkt) click $((1 + 2 * ($(zufall 4) == 0))) ;;
    4 | 5 | 6 | 7) # a drag from the table
        read -r ax ay <<<"$(tischpunkt)"
        read -r bx by <<<"$(tischpunkt)"
        knopf=$((1 + 2 * ($(zufall 5) == 0)))
        x mousemove --window "$fenster" "$ax" "$ay" mousedown "$knopf" \
            mousemove --window "$fenster" $(((ax + bx) / 2)) $(((ay + by) / 2)) \
            mousemove --window "$fenster" "$bx" "$by" mouseup "$knopf" ;;
    8 | 9) # a volley on the tray and the pieces, faster than the pauses
        args=()
        for _ in $(seq 1 $((2 + $(zufall 6)))); do
            args+=(mousemove --window "$fenster" $(tischpunkt) click $((1 + 2 * ($(zufall 3) == 0))))
        done
        x "${args[@]}" ;;
    10) x mousemove --window "$fenster" 225 16 click 1 ;; # Neue Übung
    11) x mousemove --window "$fenster" 373 16 click 1 ;; # Einstellung
    12) x mousemove --window "$fenster" 513 16 click 1 ;; # Webseite
    13) x mousemove --window "$fenster" 649 16 click 1 ;; # Hilfe
    14 | 15) x mousemove --window "$fenster" 148 658 click 1 ;; # Dem Schuldner geben
    16) # maximize or restore as the title bar does
        wmctrl -i -r "$fenster" -b toggle,maximized_vert,maximized_horz
        ereignisse=$((ereignisse + 1)) ;;
    17) # keys: the buttons, and the tray's selection after Shift+Tab
        tasten=(Return space Tab Escape shift+Tab Left Right Up Down Home BackSpace Delete)
        x key --window "$fenster" "${tasten[$(zufall ${#tasten[@]})]}" ;;
    *) x mousemove --window "$fenster" $(tischpunkt) ;;
    esac
    sleep "0.0$(zufall 6)"
done

# Let go of everything, answer what is open, restore, and end through "Beenden".
xdotool mouseup 1 mouseup 3 >/dev/null 2>&1
for _ in 1 2 3 4 5; do dialog_beantworten gruendlich || break; done
wmctrl -i -r "$fenster" -b remove,maximized_vert,maximized_horz 2>/dev/null
for _ in $(seq 1 1200); do
    [[ $(xprop -id "$fenster" _NET_WM_STATE 2>/dev/null) == *MAXIMIZED* ]] || break
    sleep 0.05
done
for _ in 1 2 3 4 5; do dialog_beantworten gruendlich || break; done
if kill -0 $pid 2>/dev/null; then
    xdotool mousemove --window "$fenster" 80 16 click 1 >/dev/null 2>&1
fi
status=""
for _ in $(seq 1 600); do
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid
        status=$?
        break
    fi
    dialog_beantworten gruendlich
    sleep 0.1
done
trap - EXIT
[ -n "$status" ] || { echo "x_soak: the program did not end after Beenden"; kill -9 $pid; status=1; }

berichte=$(ls "$arbeit"/san.* 2>/dev/null)
# The checks went into the learner's record, and the file is sound.
lernstand="$XDG_DATA_HOME/tamblo/lernstand.sqlite"
gespeichert=$(sqlite3 "$lernstand" "SELECT count(*) FROM uebungen" 2>&1)
pruefung=$(sqlite3 "$lernstand" "PRAGMA integrity_check" 2>&1)
echo "x_soak: $ereignisse input events, $dialoge dialogs answered in ${dauer} s (seed $saat), exit status $status, $gespeichert exercises in the record"
if [ -n "$berichte" ]; then
    cat $berichte
    echo "x_soak: sanitizer reports above"
    exit 1
fi
if [ "$pruefung" != "ok" ] || ! [[ $gespeichert =~ ^[0-9]+$ ]] || [ "$gespeichert" -lt 1 ]; then
    echo "x_soak: the learner's record is not sound: $gespeichert exercises, integrity: $pruefung"
    exit 1
fi
[ "$status" = 0 ] || { tail -20 "$arbeit/ausgabe"; exit 1; }
rm -rf "$arbeit"
echo "1 passed, 0 failed"
