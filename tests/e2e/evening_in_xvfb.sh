#!/usr/bin/env bash
# One player's evening on the real game, with a screenshot at every stage: an empty
# store, coins and Quick Credit, spins at 9 and at 243 ways until a win, the win
# counted up, Double Up until a pick is won and taken, Options (name, slot 2 and
# back, reel speed), the pay table and About, Exit; then the store is checked.
# Usage: evening_in_xvfb.sh GAME GRAB CHANGED SERIES OUTDIR   (run on an X server of its own)
set -euo pipefail
game=$1 grab=$2 changed=$3 series=$4 out=$5
source "$(dirname "$0")/game_driver.sh"
use_home "$out/evening-home"
shots=$out/evening
rm -rf "$HOME" "$shots" && mkdir -p "$XDG_CONFIG_HOME" "$shots"

shot() { "$grab" "$shots/$1.png" || fail "no screenshot $1"; }

# 1. An empty store.
start_game "$out/evening-game.log"
shot 1-start

# 2. Three coins and Quick Credit.
for _ in 1 2 3; do credit_by click_client 494 406; done
credit_by xdotool mousemove --window "$wid" 205 8 click 1   # the menu bar's "Quick Credit"
shot 2-credit

# 3. Two spins at 9 ways, then 243 ways until a win; 4. the count, in a run of
# pictures of each spin from before its click on, under 4-count/.
spin_until_win() {
  click_client 407 386                      # 243 Ways
  for _ in $(seq 60); do
    watch_start "$shots/4-count" "$lock_area" "$(area 130 40 215 0)"
    click_client 55 425                     # Bet 1
    watch_until "$(came_back 1)" "the spin did not end"
    shot spin
    if [ "$(differing "$shots/1-start.png" "$shots/spin.png" "${double_up[@]}")" -gt 200 ]; then
      # What the WIN labels showed before the click, "Good Luck", then the win. A new
      # player's win counter is off: the whole win shows at the counter's first tick.
      watch_until 'NR == 1 || $3 != last { looks++; last = $3 } END { exit looks < 3 }' "the WIN labels never changed"
      watch_end
      mv "$shots/spin.png" "$shots/3-win.png"
      return
    fi
    watch_end
  done
  fail "no win in 60 spins at 243 ways"
}
click_client 143 386                        # 9 Ways
for _ in 1 2; do spin_by click_client 55 425; done
shot 3-nine-ways
spin_until_win
looks=$(cut -d' ' -f3 "$shots/4-count/signatures" | uniq | wc -l)

# 5. Double Up and RED until a pick is won; then TAKE WIN.
losses=0
for round in $(seq 8); do
  gamble_open
  shot 5-gamble-open
  pick_red "$shots/5"
  if [ "$pick" = won ]; then
    take_win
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
window_named '^Tavin Options$'
options=$named
xdotool windowfocus --sync "$options"
xdotool type --delay 50 eve
options_name_by xdotool key Return
caption_is EVE || fail "the caption does not name EVE"
shot 6-options-named
options_slot_by click_in "$options" 20 114   # slot 2
caption_is '' || fail "slot 2 did not become current"
shot 6-options-slot2
options_slot_by click_in "$options" 20 90    # slot 1 again
caption_is EVE || fail "slot 1 did not come back"
options_speed_by click_in "$options" 410 162   # reel speed "3"
shot 6-options-speed
click_in "$options" 456 260                 # O.K.
gone '^Tavin Options$'

# 7. The pay table and About.
key_menu alt+p
window_named '^PAYTABLE$'
shot 7-paytable
click_in "$named" 392 16
gone '^PAYTABLE$'
key_menu alt+a
window_named '^About slot_tavin$'
shot 7-about
xdotool windowfocus --sync "$named"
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
echo "evening: the WIN labels showed $looks pictures from before the click to the win; $losses picks lost before one was won; bank $bank, invested $invested, wager $wager, total $total"
echo "1 passed, 0 failed"
