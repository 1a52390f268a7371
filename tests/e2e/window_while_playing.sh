#!/usr/bin/env bash
# The real window while a long sound plays (SDL's disk driver, at the pace of
# a real device, into a file of the test's own): it repaints when it is
# uncovered, and a close request (the window manager's close box,
# Ctrl+Q, SIGTERM) stops the sound and ends the program within half a
# second, long before the sound would have ended.
#
#   window_while_playing.sh PROGRAM X_PROBE
set -euo pipefail
program=$1
probe=$2
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Points of the client area; the menu bar above it is added where they are
# used.
lyd=(131 41)     # the LYD button
length=(200 98)  # the tone-length value panel
face=(6 200)     # a point of plain window background, left of the groups

# menu_height and click
source "$(dirname "$0")/client_area.sh"

# Waits until no window of an earlier program is shown any more: the X
# server removes a program's windows only some time after it has ended.
wait_until_no_window() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name Klangvirke >/dev/null || return 0
    sleep 0.05
  done
  fail "the window of the program before stays on the screen"
}

# Starts the program, sets the tone length to 5 s and starts LYD; returns
# once the sound device is open (the disk driver has made its file).
start_long_sound() {
  wait_until_no_window
  rm -f "$work/played.raw"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/played.raw" "$program" 2>"$work/stderr" &
  pid=$!
  # This program's window, not one of a program before that the X server
  # has not removed yet.
  window=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name Klangvirke | head -1)
  [ -n "$window" ] || fail "no window"
  menu=$(menu_height)
  sleep 0.5
  click "${length[@]}"
  sleep 0.3
  xdotool key --window "$window" ctrl+a
  xdotool type --window "$window" --delay 20 5000
  xdotool key --window "$window" Return
  sleep 0.3
  click "${lyd[@]}"
  # The sequence reaches the sound.
  for _ in $(seq 400); do
    [ -e "$work/played.raw" ] && return 0
    sleep 0.05
  done
  fail "LYD started no sound"
}

# Fails unless the program ends within half a second.
ends_within_half_a_second() {
  for _ in $(seq 10); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; return 0; }
    sleep 0.05
  done
  fail "the program still runs half a second after $1"
}

# 1. Unmapped and mapped again while the sound plays, the window shows its
#    background again, not the black the X server leaves.
start_long_sound
xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
# The repaint comes within a second, still in the middle of the 5 s sound.
for _ in $(seq 20); do
  colour=$("$probe" pixel "$window" "${face[0]}" $((face[1] + menu)))
  [ "$colour" = F0F0F0 ] && break
  sleep 0.05
done
[ "$colour" = F0F0F0 ] || fail "uncovered during the sound, the window shows #$colour"

# 2. The close box.
"$probe" close "$window"
ends_within_half_a_second "the close box"

# 3. Ctrl+Q.
start_long_sound
# Typed to the focused window: with --window xdotool fails once the window
# has gone and leaves Ctrl and Q held down for the next program.
xdotool key ctrl+q
xdotool keyup ctrl q 2>/dev/null || true
ends_within_half_a_second "Ctrl+Q"

# 4. SIGTERM.
start_long_sound
kill -TERM "$pid"
ends_within_half_a_second "SIGTERM"
echo "window while playing: ok"
