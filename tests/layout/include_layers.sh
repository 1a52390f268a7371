#!/usr/bin/env bash
# Checks that includes between the source folders run one way only: each
# folder may include itself and the folders listed for it, nothing above.
#
#   include_layers.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# folder: the folders it may include besides itself
declare -A allowed=(
  [engine]=""
  [platform]=""
  [help]="platform"
  [partials]="engine platform"
  [curves]="engine platform"
  [presets]="engine help"
  [tutorial]="engine"
  [lesson]="engine platform partials"
  [analysis]="engine platform"
  [window]="engine platform help partials curves presets tutorial lesson analysis"
  [app]="engine platform help partials curves presets tutorial lesson analysis window"
  [tools]="engine platform help partials curves presets tutorial lesson analysis window"
)

faults=0
for folder in "${!allowed[@]}"; do
  while IFS= read -r file; do
    while IFS= read -r target; do
      top=${target%%/*}
      if [ "$top" = "$folder" ] || [[ " ${allowed[$folder]} " == *" $top "* ]]; then
        continue
      fi
      [ -n "${allowed[$top]+set}" ] || continue  # not one of our folders
      echo "$file includes $target: $folder/ may not depend on $top/"
      faults=$((faults + 1))
    done < <(sed -n 's/^#include "\([^"]*\/[^"]*\)".*/\1/p' "$file")
  done < <(find "$folder" -name '*.cpp' -o -name '*.h' -o -name '*.inc')
done

if [ "$faults" -ne 0 ]; then
  echo "$faults includes run against the folders' order"
  exit 1
fi
echo "every include runs downward"
