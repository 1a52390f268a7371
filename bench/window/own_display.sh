# Sourced by the window benches: starts an Xvfb of its own (no window
# manager) on a display number it picks itself, of size $screen (default
# 1280x1024), exports DISPLAY, and on exit stops it and removes $scratch,
# which it makes.
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
# Xvfb picks a free display number itself and tells it on the descriptor.
Xvfb -displayfd 3 -screen 0 "${screen:-1280x1024}x24" -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [[ -s $scratch/display ]] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$scratch/display")
