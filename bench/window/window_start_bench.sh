#!/bin/bash
# The start of the program's window against an empty Qt window of the same
# size, paired: under one Xvfb of its own (no window manager), the two are
# started in turn, A B A B ..., after one warm-up each, and for each the
# time from its start until its window's first pixels reach the X server is
# taken (window_start_probe). Prints both medians and the median of the
# pairwise ratios klangvirke / empty window.
#
#   bench/window/window_start_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
probe=$build/bench/window/window_start_probe
program=$build/app/klangvirke
empty=$build/bench/window/empty_qt_window
for file in "$probe" "$program" "$empty"; do
  [[ -x $file ]] || { echo "missing $file: build the project first" >&2; exit 2; }
done
source "$(dirname "$0")/own_display.sh"

# The empty window takes the size the program's window has.
read -r _ width height < <("$probe" "$program" 2>/dev/null)
"$probe" "$empty" "$width" "$height" >/dev/null 2>&1
pairs=$scratch/pairs
for ((i = 0; i < runs; i++)); do
  a=$("$probe" "$program" 2>/dev/null | cut -d' ' -f1)
  b=$("$probe" "$empty" "$width" "$height" 2>/dev/null | cut -d' ' -f1)
  echo "$a $b" >>"$pairs"
done
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "window shown, ${width}x$height, $runs pairs (medians):"
echo "  klangvirke    $(cut -d' ' -f1 "$pairs" | median) ms"
echo "  empty window  $(cut -d' ' -f2 "$pairs" | median) ms"
printf '  klangvirke / empty window: %.2f times\n' "$(awk '{ print $1 / $2 }' "$pairs" | median)"
