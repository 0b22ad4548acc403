#!/usr/bin/env bash
# Without a display the program ends with a clear message and status 1, not an abort.
set -uo pipefail
ausgabe=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
if [ "$status" -eq 1 ] && grep -q "braucht eine grafische Anzeige" <<<"$ausgabe"; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "status $status, Ausgabe:"
echo "$ausgabe"
echo "0 passed, 1 failed"
exit 1
