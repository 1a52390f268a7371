#!/usr/bin/env bash
# Fuzzes the three readers of text a user writes, the number reader of the
# value entry, klangvirke-script's script parser and the lesson reader, then
# the lesson reader on damaged good lessons and whole scripts run on the
# headless window:
# configures a clang build of its own (build-fuzz) with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, builds only the fuzz
# targets and runs each for a bounded time from its seed corpus in
# fuzz/corpus/NAME. A failed check or
# a sanitizer report ends the script with a non-zero status and leaves the
# input that caused it in the build directory.
#
#   scripts/fuzz.sh [SECONDS]    run each target for SECONDS (default 60)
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
targets=(number_reader script_parser lesson_reader lesson_mutation script_run)

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKLANGVIRKE_FUZZ=ON -DKLANGVIRKE_TESTS=OFF -DKLANGVIRKE_BENCH=OFF
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

# libFuzzer adds what it finds to the first corpus directory, so that one is
# a scratch copy and the seeds in the repository stay as they are.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
  echo "Fuzzing $target for $seconds s"
  mkdir "$scratch/$target"
  # The targets of edits and whole scripts have no dictionary of their own.
  dict=()
  if [ -f "$top/fuzz/$target.dict" ]; then
    dict=(-dict="$top/fuzz/$target.dict")
  elif [ "$target" = script_run ]; then
    dict=(-dict="$top/fuzz/script_parser.dict")
  fi
  "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    "${dict[@]}" -artifact_prefix="$build/$target-" "$scratch/$target" \
    "$top/fuzz/corpus/$target"
done
