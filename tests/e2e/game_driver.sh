# Helpers the scripts share to drive the real game on an X display, as a player would.
# Sourced, not run. A script sets `game`, `out` and the tools it uses (`series`, the
# grab-series that every wait on a window needs; `grab` and `changed` for pictures), calls
# use_home, and then the rest keep `pid` (the game's process), `wid` (its main window) and
# `menu` (the menu bar's height).
#
# Every wait is for a state of the game, never for a time: the machine may be busy. A wait
# gives up only at a deadline that a game that is merely slow does not reach.
patience=180

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs COMMAND until it succeeds; past the deadline the script fails with MESSAGE.
poll() {
  local message=$1 deadline=$((SECONDS + patience))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$message"
    sleep 0.1
  done
}

# What a script leaves running ends with it, also when it fails.
pid='' watch_pid='' xpid=''
stop_all() {
  if [ -n "$watch_pid" ]; then kill "$watch_pid" 2>/dev/null || true; fi
  if [ -n "$pid" ]; then kill -9 "$pid" 2>/dev/null || true; fi
  if [ -n "$xpid" ]; then kill "$xpid" 2>/dev/null || true; fi
}
trap stop_all EXIT

# An X server of the script's own, for SCREEN (1024x768x24 unless given). -displayfd lets
# the server take a display that no other server holds, and -noreset keeps it up when its
# last client leaves, so that a game started just then still finds it; -br makes the root
# black, so a window not painted yet shows one flat colour. Sets DISPLAY and xpid.
start_x() {
  local number
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset -br 3>"$number" >/dev/null 2>&1 &
  xpid=$!
  poll "the X server named no display" x_named_display "$number"
  DISPLAY=":$(cat "$number")"
  export DISPLAY
  rm "$number"
  poll "the X server took no connection" x_takes_connections
}
x_named_display() { kill -0 "$xpid" 2>/dev/null || fail "the X server ended at its start"; grep -q . "$1"; }
x_takes_connections() { xdpyinfo > /dev/null 2>&1; }

# A home of the game's own under DIR; `store` is the INI file the game keeps there, and
# the pictures of the driver's watches go beside it, under DIR-watch.
use_home() {
  export HOME=$1 XDG_CONFIG_HOME=$1/.config QT_QPA_PLATFORM=xcb
  unset XDG_RUNTIME_DIR
  store=$XDG_CONFIG_HOME/nivat/nivat.ini
  watches=$1-watch
}

# Starts the game, its output to LOG, and waits for its window.
start_game() {
  "$game" > "$1" 2>&1 &
  pid=$!
  wait_for_window
}

# The id of the first visible window whose title matches PATTERN, or nothing.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true; }

# Waits for the game's window, found by its caption, measures its client area and waits
# until the window is painted: before that it shows the server's black.
wait_for_window() {
  poll "no game window" main_window_shown
  client_origin
  wait_painted "$lock_area"
}
main_window_shown() {
  kill -0 "$pid" 2>/dev/null || fail "the game ended before its window showed"
  wid=$(visible_window '^Current Player')
  [ -n "$wid" ]
}

# Sets `named` to the visible window whose title matches PATTERN, once it is painted.
window_named() {
  poll "no window named $1" window_shown "$1"
  wait_painted -w "$named" "$(window_area "$named")"
}
window_shown() { named=$(visible_window "$1"); [ -n "$named" ]; }

# Waits until no visible window has the title.
gone() { poll "the window $1 stayed open" window_hidden "$1"; }
window_hidden() { [ -z "$(visible_window "$1")" ]; }

# Waits for the game to end and sets `status` to the status it ended with; past the
# deadline the script fails with MESSAGE (and stop_all kills the game).
wait_for_end() {
  poll "${1:-the game did not end}" game_ended
  status=0
  wait "$pid" || status=$?
  pid=''
}
game_ended() { ! kill -0 "$pid" 2>/dev/null; }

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
  set_areas
}

# The whole of window ID as an area of itself.
window_area() { xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1+0+0/p'; }

# Clicks client point X Y of the main window. The game takes clicks in the order they come,
# so a later click or key needs no pause; a look or a store read waits for a state first.
click_client() { xdotool mousemove --window "$wid" "$1" $(($2 + menu)) click 1; }

# Clicks point X Y of window ID.
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Pixels that differ between two screenshots inside the client rectangle X Y W H.
differing() { "$changed" "$1" "$2" $((origin_x + $3)) $((origin_y + $4)) "$5" "$6"; }

# A key of a player's section in the store (player1 unless SECTION is given).
store_value() { sed -n "/^\[${2:-player1}\]/,/^\[/p" "$store" | sed -n "s/^$1=//p"; }

# Watching: a run of pictures of a window, taken from before an action until a state shows.

# Client rectangle W H X Y of the main window as an area of it.
area() { echo "${1}x${2}+${3}+$(($4 + menu))"; }

# The face of the Bet 10 button, which no script clicks: dimmed while a spin or the gamble
# holds the bet buttons, plain when the player may bet again. The credit labels.
lock_area='' credit_area=''
set_areas() { lock_area=$(area 70 26 280 412) credit_area=$(area 150 40 45 0); }

# Starts pictures of the main window (or of window ID) into DIR over the areas, and returns
# once the first is taken: an action sent after it is seen from before it took effect.
# Area K is field K + 1 of each line of DIR/signatures.
watch_start() {
  local id=$wid
  [ "$1" = -w ] && { id=$2; shift 2; }
  watch=$1
  shift
  rm -rf "$watch" && mkdir -p "$watch" && : > "$watch/signatures"
  "$series" "$id" "$watch" "$@" > "$watch/signatures" &
  watch_pid=$!
  watch_until 'END { exit NR < 1 }' "no picture of window $id"
}

# Waits until the awk PROGRAM, run over the signatures so far, exits with 0.
watch_until() { poll "$2" watch_shows "$1"; }
watch_shows() {
  kill -0 "$watch_pid" 2>/dev/null || fail "the pictures stopped: $(tail -n1 "$watch/signatures")"
  # Whole lines only: the last one may be half written.
  head -n "$(wc -l < "$watch/signatures")" "$watch/signatures" | awk "$1" > /dev/null
}

# Stops the pictures; what they saw stays in `watch`.
watch_end() {
  touch "$watch/stop"
  wait "$watch_pid" || fail "the pictures of $watch failed"
  watch_pid=''
}

# awk programs over the signatures, for area K: it shows something else than a flat colour;
# it has left its first look; it has left its first look and come back to it.
painted() { echo "\$$(($1 + 1)) !~ /^flat-/ { found = 1; exit } END { exit !found }"; }
changed() { echo "NR == 1 { first = \$$(($1 + 1)) } \$$(($1 + 1)) != first { found = 1; exit } END { exit !found }"; }
came_back() {
  echo "NR == 1 { first = \$$(($1 + 1)); next } \$$(($1 + 1)) != first { left = 1 }
        left && \$$(($1 + 1)) == first { found = 1; exit } END { exit !found }"
}

# Watches AREA of the main window (or of window ID) from before ACTION until the awk TEST
# over its signatures holds; past the deadline the script fails with MESSAGE.
watch_while() {
  local id=$wid
  [ "$1" = -w ] && { id=$2; shift 2; }
  local area=$1 test=$2 message=$3
  shift 3
  watch_start -w "$id" "$watches/area" "$area"
  "$@"
  watch_until "$test" "$message"
  watch_end
}

# Runs ACTION, which starts a spin, and waits until the spin is over: the bet buttons are
# held for the whole spin and given back at its very end.
spin_by() { watch_while "$lock_area" "$(came_back 1)" "the spin did not end" "$@"; }

# Runs ACTION and waits until AREA of the main window (or of window ID) shows its effect.
see_change() {
  local window=()
  [ "$1" = -w ] && { window=(-w "$2"); shift 2; }
  local area=$1
  shift
  watch_while "${window[@]}" "$area" "$(changed 1)" "nothing changed after: $*" "$@"
}

# Waits until AREA of the main window (or of window ID) is painted.
wait_painted() {
  local window=()
  [ "$1" = -w ] && { window=(-w "$2"); shift 2; }
  watch_while "${window[@]}" "$1" "$(painted 1)" "$1 of window ${window[1]:-$wid} was never painted"
}

# Runs ACTION, which changes the credit, and waits until the credit labels show it.
credit_by() { see_change "$credit_area" "$@"; }

# The gamble. Double Up's place, to tell a won spin from a start picture (client pixels).
double_up=(540 366 90 80)

# Double Up, and waits until the open gamble holds the bet buttons.
gamble_open() { see_change "$lock_area" click_client 585 406; }

# RED, and waits until the pick is decided; `pick` is then won or lost. A lost pick paints
# its banner and dims TAKE WIN at once, then pauses and gives the machine back; a won one
# leaves TAKE WIN as it was. Pictures PREFIX-decided.png and PREFIX-picked.png to look at.
pick_red() {
  local banner taking
  banner=$(area 150 30 239 364) taking=$(area 90 16 271 286)
  watch_start "$watches/pick" "$banner" "$taking" "$lock_area"
  click_client 230 295
  watch_until "$(changed 1)" "RED was not decided"
  pick=$(awk 'NR == 1 { b = $2; t = $3 } $2 != b { print ($3 == t ? "won" : "lost"); exit }' "$watch/signatures")
  "$grab" "$1-decided.png"
  [ "$pick" = won ] || watch_until "$(changed 3)" "the lost pick did not give the machine back"
  watch_end
  "$grab" "$1-picked.png"
}

# TAKE WIN, and waits until the bet buttons are given back.
take_win() { see_change "$lock_area" click_client 317 295; }

# Options, once open. An entered name shows on its slot's caption; a chosen slot ends by
# writing the current player label, just after the main caption; the reel speed shows in
# its frame. Each action waits for its own area: loading the window paints in two steps.
options_name_by() { see_change -w "$options" 100x140+7+80 "$@"; }
options_slot_by() { see_change -w "$options" 225x20+7+48 "$@"; }
options_speed_by() { see_change -w "$options" 289x105+312+128 "$@"; }

# Whether the main caption names the player NAME.
caption_is() { [ -n "$(visible_window "^Current Player       $1\$")" ]; }
