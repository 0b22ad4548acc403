#!/usr/bin/env bash
# Runs every test of a build folder. Tests that need a display start their own Xvfb.
set -euo pipefail
skripte="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build}"
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 600)

# The program built with AddressSanitizer and UndefinedBehaviorSanitizer (clang,
# build-san/) under a black-box soak with real X input.
bash "$skripte/soak-sanitized.sh" 90
