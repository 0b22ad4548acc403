# shellcheck shell=bash
# Sourced by the end-to-end scripts that drive the trainer with xdotool: waiting for the focus
# and finding the trainer's dialogs. Each wait gives up after a minute (1200 steps of 50 ms):
# on a busy machine a window may take many seconds; the limit only ends a test that would hang.

# Waits until the window is the active one and holds the X input focus, so that a typed key
# reaches it: the window manager marks a window active before it moves the input focus there.
aktiv_abwarten() { # <window>
    for _ in $(seq 1 1200); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] &&
            [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        xdotool windowactivate "$1" 2>/dev/null
        sleep 0.05
    done
    return 1
}

# The dialog the process shows now (title Warnung, Information or Lernstand), or nothing.
dialog_von() { # <pid>
    xdotool search --all --onlyvisible --pid "$1" --name '^(Warnung|Information|Lernstand)$' \
        2>/dev/null | head -1
}

# Waits for a visible window that xdotool search finds with the arguments given;
# prints it. Searched again and again: one search fails as a whole when a window it looks at
# goes away meanwhile (a dialog closing as the next window opens).
fenster_suchen() { # <xdotool search arguments>
    local w
    for _ in $(seq 1 1200); do
        w=$(xdotool search --all --onlyvisible "$@" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.05
    done
    return 1
}

# The same for a window of the process whose name matches.
fenster_von() { # <pid> <name pattern>
    fenster_suchen --pid "$1" --name "$2"
}

# Waits until the trainer's first exercise has moved its window to the top of the
# screen and focused the check's button.
oben_abwarten() { # <window>
    for _ in $(seq 1 1200); do
        [ "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^Y=//p')" -lt 60 ] && return 0
        sleep 0.05
    done
    return 1
}

# One check by Enter on "Dem Schuldner geben" of the trainer, and its dialog answered by Enter.
# Calls the sourcing script's fehler (message) when a step does not come.
pruefen() { # <pid>
    local w d
    w=$(fenster_von "$1" '^Tamblo V') && [ -n "$w" ] || fehler "no trainer window"
    aktiv_abwarten "$w" || fehler "the trainer did not take the focus"
    oben_abwarten "$w"
    xdotool key Return
    for _ in $(seq 1 1200); do
        d=$(dialog_von "$1")
        [ -n "$d" ] && break
        sleep 0.05
    done
    [ -n "$d" ] || fehler "no dialog after a check"
    [ "$(xdotool getwindowname "$d")" = Lernstand ] && fehler "a message about the record"
    aktiv_abwarten "$d" || fehler "the dialog did not take the focus"
    xdotool key Return
    for _ in $(seq 1 1200); do
        [ -z "$(dialog_von "$1")" ] && return 0
        sleep 0.05
    done
    fehler "the dialog stayed"
}

# Waits until a room's chooser has the class lists from the server: it keeps them in
# the record file, then shows them.
liste_abwarten() { # <record file>
    for _ in $(seq 1 1200); do
        [ "$(sqlite3 -readonly "$1" 'SELECT count(*) FROM klassenliste' 2>/dev/null || echo 0)" -gt 0 ] &&
            return 0
        sleep 0.05
    done
    return 1
}
