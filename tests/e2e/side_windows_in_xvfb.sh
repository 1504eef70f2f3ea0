#!/usr/bin/env bash
# Drives the real game's side windows on an X display as a player would: names
# the player in Options, switches slots, sets the reel speed and closes with
# O.K.; opens Pay table and About, takes a picture of each, and closes them by
# button and by key. Then checks what the store holds.
# Usage: side_windows_in_xvfb.sh GAME GRAB OUTDIR   (run inside xvfb-run)
set -euo pipefail
game=$1 grab=$2 out=$3
export HOME=$out/home XDG_CONFIG_HOME=$out/home/.config
export QT_QPA_PLATFORM=xcb
unset XDG_RUNTIME_DIR
store=$XDG_CONFIG_HOME/nivat/nivat.ini
rm -rf "$HOME" && mkdir -p "$XDG_CONFIG_HOME" "$out"

fail() { echo "FAIL: $*" >&2; exit 1; }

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

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.4; }
menu() { xdotool windowfocus --sync "$main"; xdotool key "$1"; }
section_value() { sed -n "/^\[$1\]/,/^\[/p" "$store" | sed -n "s/^$2=//p"; }

"$game" > "$out/game.log" 2>&1 &
pid=$!
main=$(window_named '^Current Player')

# Options: the name box has the focus once the window is open.
menu alt+o
options=$(window_named '^Tavin Options$')
xdotool windowfocus --sync "$options"
xdotool type --delay 50 ann
xdotool key Return
sleep 0.4
"$grab" "$out/options.png" || fail "no screenshot of Options"
xdotool search --name '^Current Player       ANN$' >/dev/null || fail "the main caption does not name ANN"
click "$options" 20 114    # slot 2
xdotool search --name '^Current Player       $' >/dev/null || fail "slot 2 did not become current"
click "$options" 20 90     # slot 1 again
xdotool search --name '^Current Player       ANN$' >/dev/null || fail "slot 1 did not come back"
click "$options" 410 162   # reel speed "3"
"$grab" "$out/options-speed.png" || fail "no screenshot of Options"
click "$options" 456 260   # O.K. Close and save changes
gone '^Tavin Options$'
[ "$(section_value player1 currentplayer)" = ann ] || fail "name not stored ($(section_value player1 currentplayer))"
[ "$(section_value player1 reelspeed)" = 4 ] || fail "reel speed not stored ($(section_value player1 reelspeed))"
[ -z "$(section_value player2 currentplayer)" ] || fail "slot 2 took a name ($(section_value player2 currentplayer))"

# Pay table: closed by its button, then by the key that presses the focused button.
menu alt+p
pays=$(window_named '^PAYTABLE$')
"$grab" "$out/paytable.png" || fail "no screenshot of the pay table"
click "$pays" 392 16
gone '^PAYTABLE$'
menu alt+p
pays=$(window_named '^PAYTABLE$')
xdotool windowfocus --sync "$pays"
xdotool key space
gone '^PAYTABLE$'

# About: closed by Esc, then by Enter.
menu alt+a
about=$(window_named '^About slot_tavin$')
"$grab" "$out/about.png" || fail "no screenshot of About"
xdotool windowfocus --sync "$about"
xdotool key Escape
gone '^About slot_tavin$'
menu alt+a
about=$(window_named '^About slot_tavin$')
xdotool windowfocus --sync "$about"
xdotool key Return
gone '^About slot_tavin$'

# The main window takes its menu again: Exit ends the game.
menu alt+e
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && { kill -9 "$pid"; fail "the main window did not take Exit"; }
wait "$pid" || fail "exit status $?"
[ "$(section_value player1 reelspeed)" = 4 ] || fail "exit lost the reel speed"
echo "side windows: passed"
