#!/usr/bin/env bash
# Builds the libFuzzer target of the rich-text reader with clang and runs it.
#   scripts/fuzz-rtf.sh [seconds]     default 20 seconds
#   FUZZ_BUILD_DIR   where the fuzzer and its working corpus go (default build-fuzz/)
# Fails when the fuzzer finds a crash, a sanitizer error, a broken result or a timeout;
# the offending input is left in the build folder.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
case "$seconds" in
    '' | *[!0-9]*) echo "fuzz-rtf: seconds must be a whole number, not '$seconds'" >&2; exit 2 ;;
esac
out="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
mkdir -p "$out/corpus"

cxx="${CLANGXX:-clang++}"
binary="$out/rtf_fuzz"
sources=("$root/fuzz/rtf_fuzz.cpp" "$root/formats/rtf/rtfleser.cpp")
# Rebuild only when a source is newer than the binary.
rebuild=1
if [ -x "$binary" ]; then
    rebuild=0
    for s in "${sources[@]}" "$root/formats/rtf/rtfleser.h" "$root/formats/rtf/rtfmodell.h"; do
        [ "$s" -nt "$binary" ] && rebuild=1
    done
fi
if [ "$rebuild" = 1 ]; then
    "$cxx" -std=c++20 -g -O1 -fno-omit-frame-pointer \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -Wall -Wextra -Werror -I "$root/formats/rtf" \
        "${sources[@]}" -o "$binary.tmp"
    mv "$binary.tmp" "$binary"
fi

# New inputs go to the working corpus in the build folder; the seeds (our snippets
# and the help file itself) are only read.
cd "$out"
"$binary" "$out/corpus" "$root/fuzz/corpus/rtf" "$root/resources/hilfe" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -report_slow_units=1 -artifact_prefix="$out/"
