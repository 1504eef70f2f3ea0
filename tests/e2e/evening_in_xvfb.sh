#!/usr/bin/env bash
# One player's evening on the real game, with a screenshot at every stage: an empty
# store, coins and Quick Credit, spins at 9 and at 243 ways until a win, the win
# counted up, Double Up until a pick is won and taken, Options (name, slot 2 and
# back, reel speed), the pay table and About, Exit; then the store is checked.
# Usage: evening_in_xvfb.sh GAME GRAB CHANGED SERIES OUTDIR   (run inside xvfb-run)
set -euo pipefail
game=$1 grab=$2 changed=$3 series=$4 out=$5
source "$(dirname "$0")/game_driver.sh"
use_home "$out/evening-home"
shots=$out/evening
rm -rf "$HOME" "$shots" && mkdir -p "$XDG_CONFIG_HOME" "$shots"

shot() { "$grab" "$shots/$1.png" || fail "no screenshot $1"; }

# Client places in pixels (twips / 15).
double_up=(540 366 90 80)
take_win=(265 280 104 30)
win_labels=(226 16 106 27)

# 1. An empty store.
"$game" > "$out/evening-game.log" 2>&1 &
pid=$!
wid=$(window_named '^Current Player')
client_origin
shot 1-start

# 2. Three coins and Quick Credit.
for _ in 1 2 3; do click_client 494 406; done
xdotool mousemove --window "$wid" 205 8 click 1   # the menu bar's "Quick Credit"
sleep 0.5
shot 2-credit

# 3. Two spins at 9 ways, then 243 ways until a win; 4. the count, in a run of
# pictures of each spin from its click on.
spin_until_win() {
  click_client 407 386                      # 243 Ways
  for spin in $(seq 60); do
    click_client 55 425                     # Bet 1
    rm -rf "$shots/4-count" && mkdir -p "$shots/4-count"
    "$series" "$wid" 200 20 "$shots/4-count" "${win_labels[2]}x${win_labels[3]}+${win_labels[0]}+$((win_labels[1] + menu))" \
      > "$shots/4-count/win-labels" || fail "no pictures of the spin"
    sleep 0.5
    shot spin
    if [ "$(differing "$shots/1-start.png" "$shots/spin.png" "${double_up[@]}")" -gt 200 ]; then
      mv "$shots/spin.png" "$shots/3-win.png"
      return
    fi
  done
  fail "no win in 60 spins at 243 ways"
}
click_client 143 386                        # 9 Ways
for _ in 1 2; do click_client 55 425; sleep 3; done
shot 3-nine-ways
spin_until_win
# "Good Luck", then the win. A new player's win counter is off, so the whole win
# shows at the first tick; with it on, the steps of the count show in between.
looks=$(cut -d' ' -f2 "$shots/4-count/win-labels" | uniq | wc -l)
[ "$looks" -ge 2 ] || fail "the WIN labels never changed"

# 5. Double Up and RED until a pick is won; then TAKE WIN.
losses=0
for round in $(seq 8); do
  click_client 585 406                      # Double Up
  sleep 1
  shot 5-gamble-open
  click_client 230 295                      # RED
  sleep 4                                   # a loss closes the panel after its pause
  shot 5-picked
  if [ "$(differing "$shots/5-gamble-open.png" "$shots/5-picked.png" "${take_win[@]}")" -lt 50 ]; then
    click_client 317 295                    # TAKE WIN
    shot 5-taken
    rm -f "$shots/spin.png"
    break
  fi
  losses=$((losses + 1))
  [ "$round" = 8 ] && fail "eight picks lost in a row"
  spin_until_win
done

# 6. Options: a name, slot 2 and back, the reel speed, O.K.
key_menu alt+o
options=$(window_named '^Tavin Options$')
xdotool windowfocus --sync "$options"
xdotool type --delay 50 eve
xdotool key Return
sleep 0.4
shot 6-options-named
xdotool search --name '^Current Player       EVE$' >/dev/null || fail "the caption does not name EVE"
click_in "$options" 20 114                  # slot 2
xdotool search --name '^Current Player       $' >/dev/null || fail "slot 2 did not become current"
shot 6-options-slot2
click_in "$options" 20 90                   # slot 1 again
xdotool search --name '^Current Player       EVE$' >/dev/null || fail "slot 1 did not come back"
click_in "$options" 410 162                 # reel speed "3"
shot 6-options-speed
click_in "$options" 456 260                 # O.K.
gone '^Tavin Options$'

# 7. The pay table and About.
key_menu alt+p
pays=$(window_named '^PAYTABLE$')
shot 7-paytable
click_in "$pays" 392 16
gone '^PAYTABLE$'
key_menu alt+a
about=$(window_named '^About slot_tavin$')
shot 7-about
xdotool windowfocus --sync "$about"
xdotool key Escape
gone '^About slot_tavin$'

# 8. Exit, and what the store holds.
exit_by_menu "Exit did not end the game"

[ "$(store_value currentplayer)" = eve ] || fail "name not stored ($(store_value currentplayer))"
[ "$(store_value reelspeed)" = 4 ] || fail "reel speed not stored ($(store_value reelspeed))"
invested=$(store_value amountinvested) wager=$(store_value wager) total=$(store_value total) bank=$(store_value bank)
[ "$invested" = 5030 ] || fail "coins and Quick Credit not booked (invested $invested)"
[ "$(store_value games)" -ge 3 ] || fail "spins not booked (games $(store_value games))"
expected=$((invested - wager + total))
if [ $losses = 0 ]; then
  [ "$bank" = "$expected" ] || fail "bank $bank is not $invested - $wager + $total"
else
  # Each lost pick took its spin's win, which total keeps.
  [ "$bank" -lt "$expected" ] || fail "after $losses lost picks bank $bank is not below $expected"
fi
echo "evening: the WIN labels showed $looks pictures while counting; $losses picks lost before one was won; bank $bank, invested $invested, wager $wager, total $total"
echo "1 passed, 0 failed"
