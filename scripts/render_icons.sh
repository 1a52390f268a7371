#!/usr/bin/env bash
# Renders the program's icon from its SVG at every size of the hicolor icon
# theme that the program installs and builds into its window, into
# DIR/<N>x<N>/apps (DIR defaults to data/icons/hicolor). Run it after
# changing the SVG; the test IconsAreRenderedFromTheSvg fails while a PNG
# differs from what this makes.
#
#   scripts/render_icons.sh [DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/data/icons/hicolor}
svg=$top/data/icons/dk.klangvirke.Klangvirke.svg
for size in 16 24 32 48 64 128 256; do
  mkdir -p "$out/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "$out/${size}x${size}/apps/dk.klangvirke.Klangvirke.png" "$svg"
done
