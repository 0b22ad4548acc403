#!/usr/bin/env bash
# Runs a command on a fresh Xvfb display with openbox as window manager.
#   XVFB_SCREEN  screen geometry, default 1280x1024x24
#   NO_WM=1      no window manager
# Xvfb picks a free display number itself (-displayfd), so runs in parallel
# never share a display. The display, the window manager and the command's
# children end with it.
set -uo pipefail

screen="${XVFB_SCREEN:-1280x1024x24}"
runtime=$(mktemp -d /tmp/tamblo-xdg.XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"

xvfb_pid=""
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

# Xvfb writes the display number it took to the pipe once it is listening.
exec {nummer_fd}<> <(:)
Xvfb -displayfd "$nummer_fd" -screen 0 "$screen" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
nummer=""
read -r -t 20 -u "$nummer_fd" nummer
exec {nummer_fd}<&-
[ -n "$nummer" ] || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$nummer"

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
