#!/usr/bin/env bash
# The real program under Xvfb, driven with xdotool as a person would: LYD
# plays exactly the engine's image for the start settings (through SDL's disk
# driver), a typed tone length reaches the next sound, without any sound
# device the program still runs its sequence and says once (in a message
# box, and on the terminal) that it is silent, the window carries the program's icon and the window class its
# desktop file names, a lesson file named at start is opened, and the menu bar
# above the client area opens by keyboard and Ctrl+Q ends the program.
#
#   real_program.sh PROGRAM WAV_TOOL DESKTOP_FILE
set -euo pipefail
# The checks below read the Danish window.
export LANGUAGE=da
program=$1
wav_tool=$2
desktop_file=$3
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

program_args=()  # what the program is started with, after its name

start() {  # environment assignments for the program, then wait for its window
  env "$@" "$program" "${program_args[@]}" 2>"$work/stderr" &
  pid=$!
  # This program's window, not one of a program before that the X server
  # has not removed yet.
  window=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$pid" --name Klangvirke | head -1)
  [ -n "$window" ] || fail "no window"
  menu=$(menu_height)
  [ "$menu" -gt 10 ] || fail "no menu bar above the client area (window $menu pixels higher)"
}

# menu_height and click
source "$(dirname "$0")/client_area.sh"

stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  # The next start must not find this window while the X server removes it.
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name Klangvirke >/dev/null || return 0
    sleep 0.05
  done
}

# SDL's disk driver writes silence (bytes of 128) for as long as the device
# is open but not yet started, so the sound may come after a stretch of
# 128s. They are counted off, as far as the engine's image does not begin
# with them itself, before the samples are compared.
leading_silence() {  # how many bytes of 128 the file starts with
  local first
  first=$(od -An -tu1 -v "$1" | tr -s ' ' '\n' | grep -v '^$' | grep -n -v -m1 '^128$' || true)
  first=${first%%:*}
  echo $((${first:-$(($(stat -c %s "$1") + 1))} - 1))
}

# Where the sound starts in the played file.
sound_offset() {
  local offset=$(($(leading_silence "$work/played.raw") - $(leading_silence "$work/expected")))
  echo $((offset < 0 ? 0 : offset))
}

# Waits until the played file holds the whole sound, of the given length.
wait_for_sound() {
  for _ in $(seq 200); do
    if [ -f "$work/played.raw" ] &&
      [ "$(stat -c %s "$work/played.raw")" -ge $(($(sound_offset) + $1)) ]; then
      return 0
    fi
    sleep 0.05
  done
  fail "only $(stat -c %s "$work/played.raw" 2>/dev/null || echo 0) bytes, not a sound of $1, reached the device"
}

# The samples of the image klangvirke-wav builds for the given options.
expected_samples() {
  "$wav_tool" "$@" -o - | tail -c +47 >"$work/expected"
  stat -c %s "$work/expected"
}

played_matches() {
  cmp -i "0:$(sound_offset)" -n "$(stat -c %s "$work/expected")" "$work/expected" "$work/played.raw" \
    || fail "the played samples differ from the engine's image ($1)"
}

lyd=(131 41)     # the LYD button
length=(200 98)  # the tone-length value panel

# 1. LYD plays the start tone.
start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/played.raw" SDL_DISKAUDIODELAY=0
click "${lyd[@]}"
wait_for_sound "$(expected_samples)"
played_matches "start settings"

# 2. A tone length typed into the value-entry panel reaches the next sound.
sleep 0.5
click "${length[@]}"
sleep 0.3
xdotool key --window "$window" ctrl+a
xdotool type --window "$window" --delay 20 1000
xdotool key --window "$window" Return
sleep 0.3
rm -f "$work/played.raw"
click "${lyd[@]}"
wait_for_sound "$(expected_samples --length 1000)"
played_matches "tone length 1000"
stop

# 2b. A lesson named on the command line is open when the window is shown.
printf '{"format": "klangvirke", "version": 1, "tones": 2, "length": 700}\n' >"$work/two.klangvirke"
program_args=("$work/two.klangvirke")
rm -f "$work/played.raw"
start SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/played.raw" SDL_DISKAUDIODELAY=0
sleep 0.5
click "${lyd[@]}"
wait_for_sound "$(expected_samples --tones 2 --length 700)"
played_matches "lesson file given at start"
stop
program_args=()

# 3. Without a sound device the sequence still runs and nothing hangs; the
#    first LYD says so in a message box over the window, the next ones do
#    not.
shown_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
start SDL_AUDIODRIVER=no-such-driver
click "${lyd[@]}"
for _ in $(seq 60); do [ "$(shown_windows)" -ge 2 ] && break; sleep 0.05; done
[ "$(shown_windows)" -ge 2 ] || fail "LYD without a sound device showed no message box"
box=$(xdotool search --onlyvisible --pid "$pid" | grep -v "^$window$" | head -1)
sleep 0.5
# The box is gone before the key is released (see the Om Klangvirke box
# below): the key is let go here.
xdotool key --window "$box" Return 2>/dev/null || true
xdotool keyup Return
for _ in $(seq 60); do [ "$(shown_windows)" = 1 ] && break; sleep 0.05; done
[ "$(shown_windows)" = 1 ] || fail "Enter did not close the message box"
sleep 1
xdotool windowfocus --sync "$window"
click "${lyd[@]}"
sleep 1.5
[ "$(shown_windows)" = 1 ] || fail "a second message box about the missing sound device"
kill -0 "$pid" 2>/dev/null || fail "the program ended without a sound device"
xdotool search --onlyvisible --name Klangvirke >/dev/null || fail "the window went away"
said=$(grep -c "ingen lyd" "$work/stderr" || true)
[ "$said" = 1 ] || fail "expected one line about the missing sound, got $said: $(cat "$work/stderr")"
stop

# 4. The icon and window class a taskbar uses to show and group the window.
start SDL_AUDIODRIVER=dummy
# Qt may set the icon just after the window appears.
# (grep -q on xprop's long output would end xprop early, a failure under
# pipefail.)
# Every size of the icon theme, so that a 2x task bar gets a sharp one.
has_icon() {  # size
  # (xprop cuts a long property short unless told its length.)
  [[ $(xprop -len 1000000 -id "$window" _NET_WM_ICON) == *"Icon ($1 x $1)"* ]]
}
for _ in $(seq 40); do has_icon 256 && break; sleep 0.05; done
for size in 16 24 32 48 64 128 256; do
  has_icon "$size" || fail "the window has no $size-pixel icon"
done
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ -n "$class" ] && [ "$class" = "$wm_class" ] \
  || fail "window class '$class' is not the desktop file's StartupWMClass '$wm_class'"
stop

# 4. The menu by keyboard: Alt+H, Down, Enter opens "Om Klangvirke"; Ctrl+Q
#    ends the program normally.
start SDL_AUDIODRIVER=dummy
xdotool key --window "$window" alt+h
sleep 0.5
xdotool key --window "$window" Down
sleep 0.2
xdotool key --window "$window" Return
about=$(timeout 10 xdotool search --sync --onlyvisible --name "Om Klangvirke" | head -1)
[ -n "$about" ] || fail "Hjælp > Om Klangvirke showed no box"
# Enter, given to the box once it has the focus; under load the first key
# can come before the box takes keys, so it is pressed again (up to three
# times) while the box stays up.
closed=0
for _ in 1 2 3; do
  xdotool windowfocus --sync "$about" 2>/dev/null || true
  xdotool key --window "$about" Return 2>/dev/null || true
  for _ in $(seq 40); do
    xdotool search --onlyvisible --name "Om Klangvirke" >/dev/null || { closed=1; break; }
    sleep 0.05
  done
  [ "$closed" = 1 ] && break
done
[ "$closed" = 1 ] || fail "Enter did not close the box"
# Without a window manager nobody gives the focus back to the window.
xdotool windowfocus --sync "$window"
sleep 0.3
# The window is gone before the keys are released, which xdotool reports
# and stops at; the keys would then stay down and repeat into the next
# program's window, so they are let go here.
xdotool key --window "$window" ctrl+q 2>/dev/null || true
xdotool keyup ctrl q
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$pid" 2>/dev/null && fail "Ctrl+Q did not end the program"
wait "$pid" || fail "the program ended with status $? after Ctrl+Q: $(cat "$work/stderr")"
echo "real program: ok"
