#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program the way a desktop
# starts it from the menu: the Exec= of the installed launcher, in its Path=, with no platform
# chosen. Needs a display with a window manager (scripts/with-xvfb.sh).
#   installiert_starten.sh <build dir> [screenshot file]
# Started from the menu it runs in the installed help folder; started from anywhere else it finds
# the help in its data folder. Maximizing must not lead to the missing-file branch, which opens
# Hilfe.pdf with xdg-open (a stand-in here that only notes the call). Needs a screen at least
# 1528 pixels wide, where "Hilfe" maximizes the window.
set -uo pipefail
# shellcheck source=tests/install/pruefliste.sh
source "$(dirname "$0")/pruefliste.sh"
build="$(cd "$1" && pwd)"
bildschirmfoto="${2:-$build/installiert-maximiert.png}"

tmp=$(mktemp -d /tmp/tamblo-install.XXXXXX)
pid=""
aufraeumen() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$tmp"
}
trap aufraeumen EXIT
prefix="$tmp/prefix"
# The learner's record of this test, not of whoever runs it.
export XDG_DATA_HOME="$tmp/daten"

if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log" >&2
    echo "0 passed, 1 failed"
    exit 1
fi

starter="$prefix/share/applications/tamblo.desktop"
pruefe "launcher installed" test -f "$starter"
pruefe "installed launcher is valid" desktop-file-validate "$starter"
exec_zeile=$(sed -n 's/^Exec=//p' "$starter" | head -1)
ordner=$(sed -n 's/^Path=//p' "$starter" | head -1)
pruefe "Path= is the help folder of this prefix ($ordner)" \
    test "$ordner" = "$prefix/share/tamblo"
for datei in Hilfe.rtf Hilfe.pdf tamblo.html bilder2x.rcc; do
    pruefe "$datei in $ordner" test -s "$ordner/$datei"
done

# Each icon under its size, as a PNG of that size with alpha.
icon_name=$(sed -n 's/^Icon=//p' "$starter" | head -1)
for n in 16 22 24 32 48 64 128 256; do
    pruefe "icon ${n}x$n" grep -q "PNG image data, $n x $n, 8-bit/color RGBA" \
        <(file "$prefix/share/icons/hicolor/${n}x$n/apps/$icon_name.png")
done
pruefe "metainfo installed" test -s "$prefix/share/metainfo/de.tamblo.Tamblo.metainfo.xml"

# A stand-in for xdg-open that notes what the program hands to the desktop.
mkdir -p "$tmp/werkzeug"
cat >"$tmp/werkzeug/xdg-open" <<EOF
#!/bin/sh
echo "\$*" >>"$tmp/xdg-open.log"
EOF
chmod +x "$tmp/werkzeug/xdg-open"

# As the menu does it: no platform and no desktop chosen, the command line of Exec= without
# field codes, the current directory from Path=.
unset QT_QPA_PLATFORM XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
# shellcheck disable=SC2086
set -- ${exec_zeile//%[a-zA-Z]/}
(cd "$ordner" && export PATH="$prefix/bin:$tmp/werkzeug:$PATH" && exec "$@") >"$tmp/programm.log" 2>&1 &
pid=$!

# The name match of xdotool ignores case, and Qt's hidden group leader is called "tamblo":
# only the visible window of this process counts (--all: every condition, not any of them).
fenster=$(timeout 60 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^Tamblo V' 2>/dev/null |
    head -1)
pruefe "window appears" test -n "$fenster"
if [ -z "$fenster" ]; then
    cat "$tmp/programm.log" >&2
    ergebnis
    exit 1
fi
pruefe "the installed program runs" \
    test "$(readlink /proc/$pid/exe)" = "$(readlink -f "$prefix/bin/tamblo")"
pruefe "its current directory is Path=" \
    test "$(readlink /proc/$pid/cwd)" = "$(readlink -f "$ordner")"
for datei in Hilfe.rtf Hilfe.pdf; do
    pruefe "$datei in its current directory" test -s "/proc/$pid/cwd/$datei"
done
# At 100 % the twice-size pictures are never needed, and their file stays closed.
pruefe "at 100 % bilder2x.rcc is not opened" test -z "$(grep bilder2x.rcc /proc/$pid/maps)"

wmctrl -i -r "$fenster" -b add,maximized_vert,maximized_horz
maximiert() {
    local zustand
    for _ in $(seq 1 600); do
        zustand=$(xprop -id "$fenster" _NET_WM_STATE 2>/dev/null)
        [[ $zustand == *MAXIMIZED_VERT* && $zustand == *MAXIMIZED_HORZ* ]] && return 0
        sleep 0.1
    done
    return 1
}
pruefe "window maximized" maximiert
sleep 1
import -window root "$bildschirmfoto" 2>/dev/null || echo "no screenshot taken" >&2
pruefe "program still runs after maximizing" kill -0 "$pid"
pruefe "no missing help file: nothing handed to xdg-open" test ! -e "$tmp/xdg-open.log"
[ -e "$tmp/xdg-open.log" ] && sed 's/^/xdg-open /' "$tmp/xdg-open.log" >&2

# A check with nothing laid is a wrong answer, stored before the warning shows: the installed
# program finds its record store in its own lib folder and writes the learner's record.
lernstand="$XDG_DATA_HOME/tamblo/lernstand.sqlite"
xdotool windowactivate --sync "$fenster" key Return
gespeichert() {
    for _ in $(seq 1 600); do
        [ "$(sqlite3 -readonly "$lernstand" 'SELECT count(*) FROM uebungen' 2>/dev/null)" = 1 ] &&
            return 0
        sleep 0.1
    done
    return 1
}
pruefe "the check is stored in $lernstand" gespeichert
pruefe "the store is loaded from the installed lib folder" \
    grep -q " $prefix/lib/.*tamblo/tamblo-lernstandspeicher\.so\$" "/proc/$pid/maps"
pruefe "the record is the user's alone (0600)" test "$(stat -c %a "$lernstand")" = 600
# The warning goes with Enter, once it shows.
warnung=$(timeout 60 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^Warnung$' 2>/dev/null | head -1)
pruefe "the warning shows" test -n "$warnung"
# Keys typed go to the window with the focus, as a user's would, once the warning has it.
aktiv() {
    for _ in $(seq 1 600); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$warnung" ] &&
            [ "$(xdotool getwindowfocus 2>/dev/null)" = "$warnung" ] && return 0
        sleep 0.1
    done
    return 1
}
pruefe "the warning has the focus" aktiv
xdotool key Return
weg() {
    for _ in $(seq 1 600); do
        xdotool search --all --onlyvisible --pid "$pid" --name '^Warnung$' >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
pruefe "the warning is gone" weg

# Closing the window ends the program normally.
wmctrl -i -c "$fenster"
beendet() {
    for _ in $(seq 1 600); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}
pruefe "program ends when its window is closed" beendet
wait "$pid"
rc=$?
pid=""
pruefe "exit status 0 (was $rc)" test "$rc" -eq 0

# Started from a folder without help files (a terminal in the home folder), the program finds
# its help in its own data folder beside it: wherever it was installed, in a DESTDIR tree and in
# the build tree. "Hilfe" on this wide screen maximizes the window; the panel's text is read back
# through the clipboard (click into it, Ctrl+A, Ctrl+C), and nothing goes to the desktop.
DESTDIR="$tmp/ziel" cmake --install "$build" --prefix /usr >"$tmp/destdir.log" 2>&1 ||
    cat "$tmp/destdir.log" >&2
panel_text() {
    local fenster="$1" text
    for _ in $(seq 1 200); do
        xdotool mousemove --window "$fenster" 1000 300 click 1 sleep 0.1 key ctrl+a key ctrl+c
        text=$(timeout 2 xclip -o -selection clipboard 2>/dev/null)
        [[ $text == "Tamblo – Hilfe"* ]] && break
        sleep 0.2
    done
    echo "$text"
}
# Starts a program in a new empty folder, with the given VAR=value settings, as a terminal in the
# home folder would; sets pid, and fenster to its visible window (empty when none came).
aus_leerem_ordner_starten() { # <program> [VAR=value ...]
    local programm="$1" leer
    shift
    leer=$(mktemp -d "$tmp/leer.XXXXXX")
    (cd "$leer" && export PATH="$tmp/werkzeug:$PATH" && exec env "$@" "$programm") >"$leer.log" 2>&1 &
    pid=$!
    fenster=$(timeout 60 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^Tamblo V' 2>/dev/null |
        head -1)
}
# Ends the program aus_leerem_ordner_starten started, if it still runs.
programm_beenden() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=""
}
hilfe_aus_leerem_ordner() { # <what> <program>
    local was="$1" programm="$2" fenster text
    rm -f "$tmp/xdg-open.log"
    aus_leerem_ordner_starten "$programm"
    pruefe "$was: window appears" test -n "$fenster"
    if [ -n "$fenster" ]; then
        # "Hilfe" lies at 593..705 x 2..30 in the tool bar.
        xdotool mousemove --window "$fenster" 649 16 click 1
        pruefe "$was: Hilfe maximizes the window" maximiert
        text=$(panel_text "$fenster")
        pruefe "$was: the panel shows the help text (got: ${text%%$'\n'*})" \
            test "${text%%$'\n'*}" = "Tamblo – Hilfe"
        pruefe "$was: no missing-file message" test "${text/fehlt/}" = "$text"
        pruefe "$was: nothing handed to xdg-open" test ! -e "$tmp/xdg-open.log"
        [ -e "$tmp/xdg-open.log" ] && sed 's/^/xdg-open /' "$tmp/xdg-open.log" >&2
        wmctrl -i -c "$fenster"
        beendet
    fi
    programm_beenden
}
# On a dense screen the installed program opens the twice-size pictures of its own data folder.
doppelbilder_bei_200() { # <what> <program> <data folder>
    local was="$1" programm="$2" daten="$3" fenster
    aus_leerem_ordner_starten "$programm" QT_SCALE_FACTOR=2
    pruefe "$was at 200 %: window appears" test -n "$fenster"
    # Opened with the first paint, which may follow the window's mapping.
    geoeffnet() {
        for _ in $(seq 1 600); do
            grep -q " $(readlink -f "$daten")/bilder2x.rcc\$" "/proc/$pid/maps" && return 0
            sleep 0.1
        done
        return 1
    }
    pruefe "$was at 200 %: $daten/bilder2x.rcc is open" geoeffnet
    programm_beenden
}
doppelbilder_bei_200 "installed in a prefix" "$prefix/bin/tamblo" "$prefix/share/tamblo"
doppelbilder_bei_200 "installed with DESTDIR" "$tmp/ziel/usr/bin/tamblo" "$tmp/ziel/usr/share/tamblo"

hilfe_aus_leerem_ordner "installed in a prefix" "$prefix/bin/tamblo"
hilfe_aus_leerem_ordner "installed with DESTDIR" "$tmp/ziel/usr/bin/tamblo"
hilfe_aus_leerem_ordner "build tree" "$build/tamblo"
ergebnis
