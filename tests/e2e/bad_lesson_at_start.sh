#!/usr/bin/env bash
# A lesson named on the command line that cannot be used: the program
# starts, says why in a message box over its window, and once the box is
# closed the window holds the start values: LYD plays exactly the engine's
# image of the start settings (through SDL's disk driver).
#
#   bad_lesson_at_start.sh PROGRAM WAV_TOOL
set -euo pipefail
export LANGUAGE=da
program=$1
wav_tool=$2
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

printf '{"format": "klangvirke", "version": 1, "rate": 8000, "tones": 3}\n' >"$work/bad.klangvirke"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/played.raw" SDL_DISKAUDIODELAY=0 \
  "$program" "$work/bad.klangvirke" 2>"$work/stderr" &
pid=$!

height_of() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^HEIGHT=//p'; }

is_dialog() { [[ $(xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null) == *_WINDOW_TYPE_DIALOG* ]]; }

# The program's windows now: the main window, whose client area of 590
# pixels stands under its menu bar, and the message box, a dialog (Qt may
# make the box's window anew as it settles its size, so it is looked up
# each time).
find_windows() {
  window=
  box=
  for id in $(xdotool search --onlyvisible --class klangvirke 2>/dev/null || true); do
    if is_dialog "$id"; then
      box=$id
    elif [ "$(height_of "$id" 2>/dev/null || echo 0)" -gt 590 ]; then
      window=$id
    fi
  done
}

for _ in $(seq 200); do
  find_windows
  [ -n "$window" ] && [ -n "$box" ] && break
  sleep 0.05
done
[ -n "$window" ] || fail "no window"
[ -n "$box" ] || fail "no message box about the lesson that cannot be used"

# OK (Return) closes the box; the main window stays. Return is pressed
# again only if the box is still there a second later.
for _ in $(seq 10); do
  find_windows
  [ -z "$box" ] && break
  xdotool key --window "$box" Return 2>/dev/null || true
  for _ in $(seq 20); do
    sleep 0.05
    find_windows
    [ -z "$box" ] && break
  done
done
[ -z "$box" ] || fail "the message box stays open after Return"
[ -n "$window" ] || fail "the window went away with the message box"

# LYD plays the start tone: one tone at 22050 samples a second, not the
# lesson's three. The window first settles, as after any start.
sleep 0.5
"$wav_tool" -o - | tail -c +47 >"$work/expected"
menu=$(($(height_of "$window") - 590))
xdotool mousemove --window "$window" 131 $((41 + menu)) click 1
# SDL's audio thread writes buffers of silence (1024 bytes of 128) while the
# device is open but not yet started; the sound begins after them.
head -c 1024 /dev/zero | tr '\0' '\200' >"$work/silence"
size() { stat -c %s "$1" 2>/dev/null || echo 0; }
offset=0
for _ in $(seq 200); do
  while [ "$(size "$work/played.raw")" -ge $((offset + 1024)) ] &&
    cmp -s -n 1024 -i "$offset:0" "$work/played.raw" "$work/silence"; do
    offset=$((offset + 1024))
  done
  [ "$(size "$work/played.raw")" -ge $((offset + $(size "$work/expected"))) ] && break
  sleep 0.05
done
cmp -n "$(size "$work/expected")" -i "$offset:0" "$work/played.raw" "$work/expected" \
  || fail "LYD did not play the start tone after the lesson was refused"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "ok"
