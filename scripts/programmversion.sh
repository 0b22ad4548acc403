#!/usr/bin/env bash
# Prints the program's version as the project's CMakeLists.txt sets it ("1.51"): the title,
# the help and the package show it, and the scripts that look for the window need it.
set -euo pipefail
sed -n 's/^project(tamblo VERSION \([0-9][0-9.]*\) .*/\1/p' "$(dirname "$0")/../CMakeLists.txt"
