#!/usr/bin/env bash
# Builds the Debian package of an already built build folder with CPack and prints its path.
#   scripts/make-deb.sh [build dir]      default build/
#   DEB_DIR   where the .deb goes (default: the build folder)
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
out="${DEB_DIR:-$build}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
[ -f "$build/CPackConfig.cmake" ] || { echo "make-deb: $build has no CPackConfig.cmake" >&2; exit 1; }

log="$out/make-deb.log"
if ! (cd "$build" && cpack -G DEB -B "$out" >"$log" 2>&1); then
    cat "$log" >&2
    echo "make-deb: cpack failed" >&2
    exit 1
fi
# cpack names the package it wrote in its last lines.
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$log" | tail -1)
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
    cat "$log" >&2
    echo "make-deb: no .deb found" >&2
    exit 1
fi
echo "$deb"
