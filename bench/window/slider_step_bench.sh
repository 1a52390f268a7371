#!/bin/bash
# A key step on a slider of the extended model against a plain window
# repainting the same rectangles (slider_step_bench), at 1x and at 2x, under
# an Xvfb of its own. Pin it to one processor with taskset to see that case.
#
#   bench/window/slider_step_bench.sh [BUILD_DIR] [STEPS]
set -euo pipefail
build=${1:-build}
steps=${2:-301}
bench=$build/bench/window/slider_step_bench
[[ -x $bench ]] || { echo "missing $bench: build the project first" >&2; exit 2; }
# Room for both windows side by side at 2x.
screen=3000x1300
source "$(dirname "$0")/own_display.sh"
for scale in 1 2; do
  QT_SCALE_FACTOR=$scale "$bench" "$steps" 2>/dev/null
done
