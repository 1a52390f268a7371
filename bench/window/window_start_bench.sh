#!/bin/bash
# The start of the program's window against two yardsticks: the same
# widgets made from plain Qt widgets without any of the program's logic
# (same_widgets_window, from what same_widgets_dump writes down of the
# program's first frame) and an empty Qt window of the same size. Under one
# Xvfb of its own (no window manager) the three are started in turn, A B C
# A B C ..., after one warm-up each, and for each the time from its start
# until its window's first pixels reach the X server is taken
# (window_start_probe). Prints the medians and the medians of the ratios
# within each round. Pin it to one processor with taskset to see that case.
#
#   bench/window/window_start_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
probe=$build/bench/window/window_start_probe
program=$build/app/klangvirke
same=$build/bench/window/same_widgets_window
dump=$build/bench/window/same_widgets_dump
empty=$build/bench/window/empty_qt_window
for file in "$probe" "$program" "$same" "$dump" "$empty"; do
  [[ -x $file ]] || { echo "missing $file: build the project first" >&2; exit 2; }
done
source "$(dirname "$0")/own_display.sh"

table=$scratch/widgets
"$dump" >"$table" 2>/dev/null || { echo "same_widgets_dump failed" >&2; exit 1; }
# The empty window takes the size the program's window has.
read -r _ width height < <("$probe" "$program" 2>/dev/null)
"$probe" "$same" "$table" >/dev/null
"$probe" "$empty" "$width" "$height" >/dev/null 2>&1
rounds=$scratch/rounds
for ((i = 0; i < runs; i++)); do
  a=$("$probe" "$program" 2>/dev/null | cut -d' ' -f1)
  b=$("$probe" "$same" "$table" 2>>"$scratch/errors" | cut -d' ' -f1)
  c=$("$probe" "$empty" "$width" "$height" 2>/dev/null | cut -d' ' -f1)
  echo "$a $b $c" >>"$rounds"
done
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "window shown, ${width}x$height, $runs rounds (medians):"
echo "  klangvirke            $(cut -d' ' -f1 "$rounds" | median) ms"
echo "  same widgets, no logic $(cut -d' ' -f2 "$rounds" | median) ms ($(wc -l <"$table") widgets)"
echo "  empty window          $(cut -d' ' -f3 "$rounds" | median) ms"
printf '  klangvirke / same widgets: %.3f times\n' "$(awk '{ print $1 / $2 }' "$rounds" | median)"
printf '  klangvirke / empty window: %.2f times\n' "$(awk '{ print $1 / $3 }' "$rounds" | median)"
