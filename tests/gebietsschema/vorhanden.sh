#!/usr/bin/env bash
# The locales the tests run in must be installed, or a test that asks for
# German would silently run in C. scripts/install-deps.sh generates them.
set -uo pipefail
fehlt=0
for l in "$@"; do
    kurz="${l%%.*}.utf8"
    if ! locale -a 2>/dev/null | grep -qx "$kurz"; then
        echo "The locale $l is not installed: run scripts/install-deps.sh (locale-gen)." >&2
        fehlt=1
    fi
done
exit $fehlt
