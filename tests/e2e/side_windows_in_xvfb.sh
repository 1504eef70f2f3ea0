#!/usr/bin/env bash
# Drives the real game's side windows on an X display as a player would: names
# the player in Options, switches slots, sets the reel speed and closes with
# O.K.; opens Pay table and About, takes a picture of each, and closes them by
# button and by key. Then checks what the store holds.
# Usage: side_windows_in_xvfb.sh GAME GRAB SERIES OUTDIR   (run on an X server of its own)
set -euo pipefail
game=$1 grab=$2 series=$3 out=$4
source "$(dirname "$0")/game_driver.sh"
use_home "$out/home"
rm -rf "$HOME" && mkdir -p "$XDG_CONFIG_HOME" "$out"

start_game "$out/game.log"

# Options: the name box has the focus once the window is open.
key_menu alt+o
window_named '^Tavin Options$'
options=$named
xdotool windowfocus --sync "$options"
xdotool type --delay 50 ann
options_name_by xdotool key Return
"$grab" "$out/options.png" || fail "no screenshot of Options"
caption_is ANN || fail "the main caption does not name ANN"
options_slot_by click_in "$options" 20 114    # slot 2
caption_is '' || fail "slot 2 did not become current"
options_slot_by click_in "$options" 20 90     # slot 1 again
caption_is ANN || fail "slot 1 did not come back"
options_speed_by click_in "$options" 410 162  # reel speed "3"
"$grab" "$out/options-speed.png" || fail "no screenshot of Options"
click_in "$options" 456 260   # O.K. Close and save changes
gone '^Tavin Options$'
[ "$(store_value currentplayer)" = ann ] || fail "name not stored ($(store_value currentplayer))"
[ "$(store_value reelspeed)" = 4 ] || fail "reel speed not stored ($(store_value reelspeed))"
[ -z "$(store_value currentplayer player2)" ] || fail "slot 2 took a name ($(store_value currentplayer player2))"

# Pay table: closed by its button, then by the key that presses the focused button.
key_menu alt+p
window_named '^PAYTABLE$'
"$grab" "$out/paytable.png" || fail "no screenshot of the pay table"
click_in "$named" 392 16
gone '^PAYTABLE$'
key_menu alt+p
window_named '^PAYTABLE$'
xdotool windowfocus --sync "$named"
xdotool key space
gone '^PAYTABLE$'

# About: closed by Esc, then by Enter.
key_menu alt+a
window_named '^About slot_tavin$'
"$grab" "$out/about.png" || fail "no screenshot of About"
xdotool windowfocus --sync "$named"
xdotool key Escape
gone '^About slot_tavin$'
key_menu alt+a
window_named '^About slot_tavin$'
xdotool windowfocus --sync "$named"
xdotool key Return
gone '^About slot_tavin$'

# The main window takes its menu again: Exit ends the game.
exit_by_menu "the main window did not take Exit"
[ "$(store_value reelspeed)" = 4 ] || fail "exit lost the reel speed"
echo "side windows: passed"
