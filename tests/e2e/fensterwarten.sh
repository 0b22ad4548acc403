# shellcheck shell=bash
# Sourced by the end-to-end scripts that drive the trainer with xdotool: waiting for the focus
# and finding the trainer's dialogs.

# Waits until the window has the focus, so that a typed key reaches it.
aktiv_abwarten() { # <window>
    for _ in $(seq 1 100); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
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
