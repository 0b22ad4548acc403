# shellcheck shell=bash
# Counting checks for the install tests; sourced, not run.
#   pruefe "what is checked" command...   runs the command, notes pass or fail
#   ergebnis                              prints "N passed, M failed", fails when M > 0
bestanden=0
durchgefallen=0

pruefe() {
    local was="$1"
    shift
    if "$@"; then
        bestanden=$((bestanden + 1))
    else
        durchgefallen=$((durchgefallen + 1))
        echo "FAILED: $was" >&2
    fi
}

ergebnis() {
    echo "$bestanden passed, $durchgefallen failed"
    [ "$durchgefallen" -eq 0 ]
}
