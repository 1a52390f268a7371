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
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# Xvfb picks a free display number itself and tells it on the descriptor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [[ -s $scratch/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$scratch/display")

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
