#!/bin/bash
# The first sound of a fresh process against the later ones, from the press
# to the first sample the sound device takes (first_sound_bench, SDL's disk
# driver standing in for the device): RUNS processes each way, "cold" (SDL
# loaded and the device opened by the first sound itself) and "prepared"
# (made ready beforehand, as the window does after its first frame), in
# turn. Prints the medians of the first press and of the later ones, and the
# median of each process's first / later.
#
#   bench/platform/first_sound_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
bench=$build/bench/platform/first_sound_bench
[[ -x $bench ]] || { echo "missing $bench: build the project first" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for ((i = 0; i < runs; i++)); do
  for way in cold prepared; do
    TMPDIR=$scratch "$bench" "$way" 4 >>"$scratch/$way" 2>/dev/null
  done
done
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "from the press to the first sample taken, $runs processes each way (medians):"
for way in cold prepared; do
  # Each line: the first press, then the later ones.
  first=$(awk '{ print $1 }' "$scratch/$way" | median)
  later=$(awk '{ for (i = 2; i <= NF; i++) print $i }' "$scratch/$way" | median)
  ratio=$(awk '{ s = 0; for (i = 2; i <= NF; i++) s += $i; print $1 / (s / (NF - 1)) }' \
    "$scratch/$way" | median)
  printf '  %-8s  first %s ms  later %s ms  first / later %.2f\n' "$way" "$first" "$later" "$ratio"
done
