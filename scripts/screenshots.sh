#!/usr/bin/env bash
# Takes the README's pictures of the real window, each in Danish and English
# and at 1x and 2x (QT_SCALE_FACTOR=2 on a screen twice the size), under an
# Xvfb of its own: the window after start, the extended model and the
# formula tutorial with every choice made. Needs xvfb-run, xdotool and
# ImageMagick's import.
#
#   scripts/screenshots.sh PROGRAM [OUTDIR]     (OUTDIR defaults to docs)
set -euo pipefail
program=$(realpath "$1")
out=$(realpath "${2:-$(dirname "$0")/../docs}")
mkdir -p "$out"

if [ -z "${SCREENSHOTS_INSIDE_XVFB:-}" ]; then
  for scale in 1 2; do
    SCREENSHOTS_INSIDE_XVFB=$scale xvfb-run -a -s "-screen 0 $((1024 * scale))x$((768 * scale))x24 -dpi $((96 * scale))" \
      "$0" "$program" "$out"
  done
  exit 0
fi

scale=$SCREENSHOTS_INSIDE_XVFB
suffix=$([ "$scale" = 1 ] && echo "" || echo "@${scale}x")

shoot() {  # language, then (name, clicks...) groups separated by "--"
  local language=$1
  shift
  LANGUAGE=$language QT_SCALE_FACTOR=$scale SDL_AUDIODRIVER=dummy "$program" &
  local pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name Klangvirke | head -1)
  local height menu
  height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
  menu=$((height / scale - 590))
  sleep 1.5
  while [ $# -gt 0 ]; do
    local name=$1
    shift
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
      local x=${1%,*} y=${1#*,} pause=${2:-1}
      xdotool mousemove --window "$window" $((x * scale)) $(((y + menu) * scale)) click 1
      sleep "$pause"
      shift 2
    done
    [ $# -gt 0 ] && shift
    # The mouse away from the controls, so that no button shows it hovering.
    xdotool mousemove --window "$window" 1 1
    sleep 0.5
    local file=$name
    [ "$language" = en ] && file=$name-en
    import -window "$window" "png:$out/$file$suffix.png"
    echo "$out/$file$suffix.png"
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# Clicks in the client area's logical pixels, each with the seconds to wait
# after it: the extended model's switch; the formula button, then the
# tutorial's "composite tone", "with envelope", "with vibrato" and "with
# damping" choices, each after its glide.
for language in da en; do
  shoot "$language" window -- extended 236,288 1
  shoot "$language" tutorial 632,410 2 112,312 9 272,312 9 420,312 9 592,312 9
done
