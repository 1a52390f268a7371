#!/usr/bin/env bash
# Checks that includes between the source folders run one way only: each
# folder may include itself and the folders listed for it, nothing above.
# The platform's back ends count as folders of their own: the platform's
# interface (the files directly in platform/) includes none of them, and
# only the programs (app/, tools/) choose one.
#
#   include_layers.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# folder: the folders it may include besides itself
declare -A allowed=(
  [engine]=""
  [platform]=""
  [platform/qt]="platform"
  [platform/headless]="platform"
  [platform/sdl]="platform"
  [platform/web]="platform platform/headless"
  [links]="engine platform"
  [help]="engine platform links"
  [sound]="engine platform links"
  [partials]="engine platform links"
  [curves]="engine platform links"
  [presets]="engine platform links"
  [tutorial]="engine platform links"
  [lesson]="engine platform partials"
  [analysis]="engine platform"
  [window]="engine platform links help sound partials curves presets tutorial lesson analysis"
  [app]="engine platform platform/qt platform/headless platform/sdl platform/web links help sound
         partials curves presets tutorial lesson analysis window"
  [tools]="engine platform platform/qt platform/headless platform/sdl links help sound partials
           curves presets tutorial lesson analysis window"
)

# The folder a path inside the tree belongs to: a back end's, else its top.
layer_of() {
  case "$1" in
    platform/qt/* | platform/headless/* | platform/sdl/* | platform/web/*)
      local rest=${1#platform/}
      echo "platform/${rest%%/*}"
      ;;
    *) echo "${1%%/*}" ;;
  esac
}

# The sources of a folder: a back end's all of its own, the platform's
# interface only the files directly in platform/.
sources_of() {
  if [ "$1" = platform ]; then
    find platform -maxdepth 1 \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \)
  else
    find "$1" \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \)
  fi
}

faults=0
for folder in "${!allowed[@]}"; do
  while IFS= read -r file; do
    while IFS= read -r target; do
      top=$(layer_of "$target")
      if [ "$top" = "$folder" ] || [[ " $(echo ${allowed[$folder]}) " == *" $top "* ]]; then
        continue
      fi
      [ -n "${allowed[$top]+set}" ] || continue  # not one of our folders
      echo "$file includes $target: $folder/ may not depend on $top/"
      faults=$((faults + 1))
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
  done < <(sources_of "$folder")
done

if [ "$faults" -ne 0 ]; then
  echo "$faults includes run against the folders' order"
  exit 1
fi
echo "every include runs downward"
