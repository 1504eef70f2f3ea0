#!/usr/bin/env bash
# Runs the real game on an X display: start-up, the display mode, closing by Exit
# and by SIGTERM, and the player record it leaves in the store.
# Usage: play_in_xvfb.sh GAME GRAB SERIES OUTDIR   (run on an X server of its own)
set -euo pipefail
game=$1 grab=$2 series=$3 out=$4
source "$(dirname "$0")/game_driver.sh"
use_home "$out/home"
rm -rf "$HOME" && mkdir -p "$XDG_CONFIG_HOME"

screen_size() { xrandr | sed -n 's/.*current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'; }

# First run on an empty store, on a screen that offers no 800 x 600.
start_game "$out/game.log"
"$grab" "$out/main-window.png" || fail "no screenshot"
[ "$(screen_size)" = 1024x768 ] || fail "the screen changed without an 800 x 600 mode"
exit_by_menu
[ -f "$store" ] || fail "no store written"
[ "$(store_value bank)" = 0 ] || fail "bank not saved"
[ "$(store_value reelspeed)" = 1 ] || fail "reel speed not saved"

# With an 800 x 600 mode on offer the game switches to it and gives the desktop its mode back.
output=$(xrandr | awk '/ connected/ {print $1; exit}')
xrandr --newmode 800x600_e2e 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
xrandr --addmode "$output" 800x600_e2e
start_game "$out/game.log"
[ "$(screen_size)" = 800x600 ] || fail "start-up did not switch to 800 x 600 (screen $(screen_size))"
exit_by_menu
[ "$(screen_size)" = 1024x768 ] || fail "exit did not restore the desktop's mode (screen $(screen_size))"

# SIGTERM runs the same closing steps.
sed -i 's/^bank=.*/bank=1230/' "$store"
start_game "$out/game.log"
[ "$(screen_size)" = 800x600 ] || fail "second start did not switch"
credit_by click_client 494 406   # Coins
kill -TERM "$pid"
wait_for_end
[ "$status" = 0 ] || fail "SIGTERM exit status $status"
[ "$(screen_size)" = 1024x768 ] || fail "SIGTERM did not restore the desktop's mode"
[ "$(store_value bank)" = 1240 ] || fail "SIGTERM did not save the record (bank $(store_value bank))"
[ "$(store_value amountinvested)" = 10 ] || fail "SIGTERM did not save the coin"

# A player's first spin: three coins, 243 ways, Bet 1. The record books the bet and the win.
rm -f "$store"
start_game "$out/game.log"
for _ in 1 2 3; do click_client 494 406; done   # Coins
click_client 407 386                            # 243 Ways
spin_by click_client 55 425                     # Bet 1
"$grab" "$out/after-spin.png" || fail "no screenshot after the spin"
exit_by_menu
[ "$(store_value amountinvested)" = 30 ] || fail "coins not booked ($(store_value amountinvested))"
[ "$(store_value games)" = 1 ] || fail "no spin booked (games $(store_value games))"
[ "$(store_value wager)" = 25 ] || fail "bet not booked (wager $(store_value wager))"
won=$(store_value total)
[ "$(store_value bank)" = $((30 - 25 + won)) ] || fail "credit $(store_value bank) is not 30 - 25 + $won"

# One Space press after clicking a picture button is one spin and one bet.
sed -i 's/^bank=.*/bank=1000/' "$store"
start_game "$out/game.log"
spin_by click_client 55 425                     # Bet 1 at 3 ways: the bet to repeat
click_client 494 406                            # Coins takes the focus
spin_by xdotool key --window "$wid" space
# A second spin from the same press would start before Exit is taken, and a close waits
# for a running spin to end: the store would book it.
exit_by_menu
[ "$(store_value games)" = 3 ] || fail "one Space press did not book exactly one spin (games $(store_value games))"
[ "$(store_value wager)" = 27 ] || fail "one Space press did not book exactly one bet (wager $(store_value wager))"

echo "1 passed, 0 failed"
