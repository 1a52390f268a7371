#!/usr/bin/env bash
# The playhead on the real window while a 5-second sound plays through SDL's
# disk driver (at the pace of a real device, into a file of the test's
# own): it stands over the volume curve and over the vibrato curve where
# the bytes the device has taken so far put it, moves on with them, and is
# gone once the sound has ended.
#
#   playhead.sh PROGRAM X_PROBE
set -euo pipefail
program=$1
probe=$2
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

lyd=(131 41)     # the LYD button
length=(200 98)  # the tone-length value panel
# The two curves' frames: columns 44..154 and 259..369, rows 412..467.
envelope=(44 154)
vibrato=(259 369)
row=440
colour=DC0000    # the playhead's
total=110250     # samples of 5000 ms at 22050 samples a second, a byte each

# menu_height and click
source "$(dirname "$0")/client_area.sh"

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/played.raw" "$program" 2>"$work/stderr" &
pid=$!
window=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name Klangvirke | head -1)
[ -n "$window" ] || fail "no window"
menu=$(menu_height)
sleep 0.5
[ "$("$probe" find "$window" "$colour" "${envelope[0]}" "${envelope[1]}" $((row + menu)))" = -1 ] ||
  fail "a playhead before any sound"
click "${length[@]}"
sleep 0.3
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" --delay 20 5000
xdotool key --window "$window" Return
sleep 0.3
click "${lyd[@]}"
for _ in $(seq 400); do
  [ -e "$work/played.raw" ] && break
  sleep 0.05
done
[ -e "$work/played.raw" ] || fail "LYD started no sound"

# The place of a column in a frame, in thousandths.
place() { echo $((($1 - $2) * 1000 / ($3 - $2))); }
taken() { stat -c %s "$work/played.raw"; }

seen=0
last=-1
while [ "$(taken)" -lt $((total * 95 / 100)) ]; do
  before=$(taken)
  x=$("$probe" find "$window" "$colour" "${envelope[0]}" "${envelope[1]}" $((row + menu)))
  v=$("$probe" find "$window" "$colour" "${vibrato[0]}" "${vibrato[1]}" $((row + menu)))
  after=$(taken)
  if [ "$x" -ge 0 ]; then
    at=$(place "$x" "${envelope[@]}")
    # Within 3 % of the sound (150 ms) of what the device had taken between
    # the two looks, allowing for a column's rounding and a repaint's delay;
    # the disk driver's file is written through a buffer of 4096 bytes, so
    # its size may lag that much behind what the device took.
    low=$((before * 1000 / total - 30))
    high=$(((after + 4096) * 1000 / total + 30))
    [ "$at" -ge "$low" ] && [ "$at" -le "$high" ] ||
      fail "the playhead stands at $at/1000 of the curve while $before..$after of $total bytes were played"
    # One tone: both curves run over the same time.
    [ "$v" -ge 0 ] || fail "no playhead over the vibrato curve"
    [ $(($(place "$v" "${vibrato[@]}") - at)) -le 15 ] && [ $((at - $(place "$v" "${vibrato[@]}"))) -le 15 ] ||
      fail "the playheads over the two curves stand apart ($at and $(place "$v" "${vibrato[@]}"))"
    [ "$x" -ge "$last" ] || fail "the playhead went back from $last to $x"
    last=$x
    seen=$((seen + 1))
  fi
  sleep 0.2
done
[ "$seen" -ge 10 ] || fail "the playhead was seen only $seen times in the sound"

# Gone once the sound has ended.
gone=no
for _ in $(seq 60); do
  if [ "$("$probe" find "$window" "$colour" "${envelope[0]}" "${envelope[1]}" $((row + menu)))" = -1 ] &&
    [ "$("$probe" find "$window" "$colour" "${vibrato[0]}" "${vibrato[1]}" $((row + menu)))" = -1 ]; then
    gone=yes
    break
  fi
  sleep 0.1
done
[ "$gone" = yes ] || fail "the playhead stays after the sound"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "playhead: ok ($seen places checked)"
