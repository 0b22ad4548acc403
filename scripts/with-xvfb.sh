#!/usr/bin/env bash
# Runs a command on a fresh Xvfb display with openbox as window manager.
#   XVFB_SCREEN  screen geometry, default 1280x1024x24
#   NO_WM=1      no window manager
# The display, the window manager and the command's children end with it.
set -uo pipefail

screen="${XVFB_SCREEN:-1280x1024x24}"
runtime=$(mktemp -d /tmp/tamblo-xdg.XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"

# A free display number: no lock file and no socket.
display=""
for n in $(seq $((100 + RANDOM % 400)) 999); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        display=":$n"
        break
    fi
done
[ -n "$display" ] || { echo "with-xvfb: no free display" >&2; exit 1; }

Xvfb "$display" -screen 0 "$screen" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

export DISPLAY="$display"
for _ in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done
xdpyinfo >/dev/null 2>&1 || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }

if [ "${NO_WM:-0}" != "1" ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
    sleep 0.3
fi

"$@"
