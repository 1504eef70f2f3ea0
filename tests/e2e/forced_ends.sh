#!/usr/bin/env bash
# Ends the real game from outside: with no display at all, over a store that is a FIFO,
# by signals it was started to ignore, and by an X server that goes away in the middle of play.
# Usage: forced_ends.sh GAME SERIES OUTDIR   (starts an X server of its own)
set -euo pipefail
game=$1 series=$2 out=$3
source "$(dirname "$0")/game_driver.sh"
use_home "$out/home"
unset WAYLAND_DISPLAY
rm -rf "$HOME" && mkdir -p "$XDG_CONFIG_HOME/nivat"

# No display: one line that says so, and a plain failure status instead of a core dump.
status=0
env -u DISPLAY "$game" > "$out/no-display.log" 2>&1 || status=$?
[ "$status" = 1 ] || fail "without a display the exit status is $status"
[ "$(wc -l < "$out/no-display.log")" = 1 ] || fail "without a display it said: $(cat "$out/no-display.log")"
grep -q 'X11 display' "$out/no-display.log" || fail "the message does not name the X11 display"

start_x

# A FIFO where the store should be: the game starts without reading it, and Exit leaves it alone.
mkfifo "$store"
start_game "$out/fifo.log"
key_menu alt+e
wait_for_end "Exit over a FIFO store did not end the game"
[ "$status" = 1 ] || fail "a store that could not be saved ended with status $status"
[ -p "$store" ] || fail "the FIFO was written over"
grep -q 'cannot read the player records' "$out/fifo.log" || fail "the unreadable store was not reported"
rm "$store"

# Ignored hang-up and interrupt (nohup; a script's background job) leave the game running:
# the kernel drops them only while they stay ignored, which the game's signal masks show.
printf '[player1]\nbank=1230\n' > "$store"
( trap '' HUP INT; exec "$game" ) > "$out/ignored.log" 2>&1 &
pid=$!
wait_for_window
mask() { printf '%d' "0x$(sed -n "s/^$1:[[:space:]]*//p" "/proc/$pid/status")"; }
hup_int=$(( (1 << 0) | (1 << 1) ))
[ $(( $(mask SigIgn) & hup_int )) = "$hup_int" ] || fail "the game does not leave SIGHUP and SIGINT ignored"
[ $(( $(mask SigCgt) & hup_int )) = 0 ] || fail "the game catches SIGHUP or SIGINT it was started to ignore"
kill -HUP "$pid"
kill -INT "$pid"
kill -0 "$pid" 2>/dev/null || fail "an ignored SIGHUP or SIGINT ended the game"
kill -TERM "$pid"
wait_for_end
[ "$status" = 0 ] || fail "SIGTERM after the ignored signals ended with status $status"

# The X server goes away without a word in the middle of a spin, slowest reels: the coin
# added before it and the spin's bet and win are in the store, and the record balances.
# The reels turn only once the spin has been settled, so the server goes while they do.
printf '[player1]\nbank=5000\namountinvested=5000\nreelspeed=10\n' > "$store"
start_game "$out/lost-display.log"
watch_start "$watches/reels" "$(area 60 60 73 173)"   # reel 1's middle cell
click_client 494 406   # Coins
click_client 407 386   # 243 Ways
click_client 55 425    # Bet 1
watch_until "$(changed 1)" "the reels did not turn"
watch_end
kill -9 "$xpid"
wait "$xpid" 2>/dev/null || true
xpid=''
wait_for_end
[ "$status" = 1 ] || fail "the game ended with status $status, not as Qt ends it"
[ "$(store_value amountinvested)" = 5010 ] || fail "the lost display lost the coin's booking"
[ "$(store_value wager)" = 25 ] || fail "the spin's bet was not booked (wager $(store_value wager))"
[ "$(store_value bank)" = $((5010 - 25 + $(store_value total))) ] ||
  fail "the record does not balance: bank $(store_value bank), total $(store_value total)"

echo "1 passed, 0 failed"
