#!/usr/bin/env bash
# Builds the program alone with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang, into build-san/) and runs the black-box X soak on it: real input
# for a bounded time, then "Beenden"; the program must stay up, and the
# sanitizers, LeakSanitizer at the exit included, must stay silent.
#   scripts/soak-sanitized.sh [SECONDS]    (default 90; SOAK_SEED repeats a run)
#   SAN_BUILD_DIR                          build folder, default build-san
# The program runs in our users' German locale unless SOAK_LANG names another.
set -euo pipefail
cd "$(dirname "$0")/.."
dauer="${1:-90}"
build="${SAN_BUILD_DIR:-build-san}"
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
jobs="$(nproc)"
[ "$jobs" -gt 2 ] && jobs=2

# With GCC 12 these sanitizers break the -Werror build (maybe-uninitialized) and report
# an out-of-bounds payout index that clang's do not: the sanitizer build uses clang.
if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DSANITIZE=ON -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build" -j "$jobs" --target tamblo
# A family's trainer, whatever room configuration the machine has.
env -u LC_ALL -u LC_NUMERIC -u LANGUAGE LANG="${SOAK_LANG:-de_DE.UTF-8}" \
    TAMBLO_KLASSENRAUM=/nonexistent/klassenraum.conf \
    bash scripts/with-xvfb.sh bash tests/e2e/mit_sprachausgabe.sh \
    bash tests/soak/x_soak.sh "$build/tamblo" "$dauer"
