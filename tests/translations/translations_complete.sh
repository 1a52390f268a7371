#!/usr/bin/env bash
# Checks that every translation source translations/klangvirke_*.ts is up to
# date with the texts the code marks with KLANGVIRKE_TEXT: lupdate, run over
# the sources into a copy, finds no text without a translation and none the
# code no longer has.
#
#   translations_complete.sh SOURCE_DIR LUPDATE FOLDER...
set -euo pipefail
top=$1
lupdate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shift 2
folders=()
for folder in "$@"; do  # the folders whose sources mark texts
  [ -d "$top/$folder" ] && folders+=("$top/$folder")
done

faults=0
shopt -s nullglob
files=("$top"/translations/klangvirke_*.ts)
[ ${#files[@]} -gt 0 ] || { echo "no translations under $top/translations"; exit 1; }
for ts in "${files[@]}"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -tr-function-alias QT_TRANSLATE_NOOP+=KLANGVIRKE_TEXT -source-language da \
    -locations none "${folders[@]}" -ts "$copy"
  untranslated=$(grep -c 'type="unfinished"' "$copy" || true)
  stale=$(grep -c -E 'type="(vanished|obsolete)"' "$copy" || true)
  if [ "$untranslated" -ne 0 ] || [ "$stale" -ne 0 ]; then
    echo "$(basename "$ts"): $untranslated texts without a translation, $stale the code no longer has"
    grep -B1 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep '<source>' | head -20
    faults=$((faults + 1))
  fi
done
[ "$faults" -eq 0 ] && echo "every marked text is translated"
exit "$faults"
