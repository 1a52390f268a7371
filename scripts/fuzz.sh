#!/usr/bin/env bash
# Fuzzes the reader of typed numbers: configures a clang build of its own
# (build-fuzz) with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer,
# builds only the fuzz target and runs it for a bounded time from the seed
# corpus in fuzz/corpus/number_reader. A failed check or a sanitizer report
# ends the script with a non-zero status and leaves the input that caused it
# in the build directory.
#
#   scripts/fuzz.sh [SECONDS]    run for SECONDS (default 60)
set -euo pipefail

seconds=${1:-60}
case "$seconds" in
  '' | *[!0-9]*)
    echo "usage: $0 [SECONDS]" >&2
    exit 2
    ;;
esac

top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-fuzz"
seeds="$top/fuzz/corpus/number_reader"

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKLANGVIRKE_FUZZ=ON -DKLANGVIRKE_TESTS=OFF -DKLANGVIRKE_BENCH=OFF
cmake --build "$build" --target number_reader_fuzz

# libFuzzer adds what it finds to the first corpus directory, so that one is
# a scratch copy and the seeds in the repository stay as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/fuzz/number_reader_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict="$top/fuzz/number_reader.dict" -artifact_prefix="$build/" "$work" "$seeds"
