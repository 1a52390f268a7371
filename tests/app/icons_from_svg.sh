#!/usr/bin/env bash
# Renders the icon again from its SVG and compares every size with the PNG
# that is built in and installed.
#
#   icons_from_svg.sh SOURCE_DIR
set -euo pipefail
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$top/scripts/render_icons.sh" "$work"
count=0
for made in "$work"/*/apps/dk.klangvirke.Klangvirke.png; do
  size=${made#"$work"/}
  size=${size%%/*}
  kept=$top/data/icons/hicolor/$size/apps/dk.klangvirke.Klangvirke.png
  cmp -s "$made" "$kept" || { echo "FAIL: $kept is not the SVG rendered at $size" >&2; exit 1; }
  count=$((count + 1))
done
[ "$count" = 7 ] || { echo "FAIL: $count sizes rendered, not 7" >&2; exit 1; }
echo "icons from the SVG: ok"
