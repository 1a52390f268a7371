# Sourced by the end-to-end scripts: where the window's client area lies
# under its menu bar, and a click at a point of it. Both read $window (the
# program's X window) and click reads $menu (the menu bar's height).

# The menu bar stands above the client area, whose height is fixed at 590.
menu_height() {
  local height
  height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
  echo $((height - 590))
}

# A left click at a point of the client area.
click() { xdotool mousemove --window "$window" "$1" $(($2 + menu)) click 1; }
