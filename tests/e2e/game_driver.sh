# Helpers the scripts share to drive the real game on an X display, as a player would.
# Sourced, not run. A script sets `game` and `out`, calls use_home, and then the rest
# keep `pid` (the game's process), `wid` (its main window) and `menu` (the menu bar's height).

# A home of the game's own under DIR; `store` is the INI file the game keeps there.
use_home() {
  export HOME=$1 XDG_CONFIG_HOME=$1/.config QT_QPA_PLATFORM=xcb
  unset XDG_RUNTIME_DIR
  store=$XDG_CONFIG_HOME/nivat/nivat.ini
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the game, its output to LOG, and waits for its window.
start_game() {
  "$game" > "$1" 2>&1 &
  pid=$!
  wait_for_window
}

# Waits for the game's window, found by its caption, and measures its client area.
wait_for_window() {
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --name '^Current Player' 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && { sleep 1; client_origin; return; }
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its window showed"
    sleep 0.2
  done
  fail "no game window"
}

# The id of the visible window whose title matches, waiting for it to show.
window_named() {
  for _ in $(seq 50); do
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { sleep 0.5; echo "$id"; return; }
    sleep 0.2
  done
  fail "no window named $1"
}

# Waits until no visible window has the title.
gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || { sleep 0.3; return; }
    sleep 0.2
  done
  fail "the window $1 stayed open"
}

# Waits for the game to end and sets `status` to the status it ended with;
# past ten seconds it is killed and the script fails with MESSAGE.
wait_for_end() {
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || { status=0; wait "$pid" || status=$?; pid=''; return; }
    sleep 0.2
  done
  kill -9 "$pid"; fail "${1:-the game did not end}"
}

# A key (a menu's accelerator) pressed in the main window.
key_menu() { xdotool windowfocus --sync "$wid"; xdotool key "$1"; }

# Exit from the menu; the game must end, with status 0.
exit_by_menu() {
  key_menu alt+e
  wait_for_end "${1:-the game did not end}"
  [ "$status" = 0 ] || fail "exit status $status"
}

# The client area lies under the menu bar; its screen origin.
client_origin() {
  local geometry height
  geometry=$(xdotool getwindowgeometry "$wid")
  height=$(sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p' <<<"$geometry")
  origin_x=$(sed -n 's/.*Position: \([0-9]*\),.*/\1/p' <<<"$geometry")
  origin_y=$(( $(sed -n 's/.*Position: [0-9]*,\([0-9]*\).*/\1/p' <<<"$geometry") + height - 456 ))
  menu=$((height - 456))
}

# Clicks client point X Y of the main window, then lets the game take it for PAUSE seconds.
click_client() {
  xdotool mousemove --window "$wid" "$1" $(($2 + menu)) click 1
  sleep "${3:-0.3}"
}

# Clicks point X Y of window ID.
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.4; }

# Pixels that differ between two screenshots inside the client rectangle X Y W H.
differing() { "$changed" "$1" "$2" $((origin_x + $3)) $((origin_y + $4)) "$5" "$6"; }

# A key of a player's section in the store (player1 unless SECTION is given).
store_value() { sed -n "/^\[${2:-player1}\]/,/^\[/p" "$store" | sed -n "s/^$1=//p"; }
