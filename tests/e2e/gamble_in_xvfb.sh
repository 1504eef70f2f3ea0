#!/usr/bin/env bash
# A player gambles in the real game: spins until a win, presses Double Up, picks RED,
# then takes the win or loses it; the record saved at exit must balance.
# Each round starts from an empty store; rounds run until both endings were seen (at most six).
# Usage: gamble_in_xvfb.sh GAME GRAB CHANGED SERIES OUTDIR   (run on an X server of its own)
set -euo pipefail
game=$1 grab=$2 changed=$3 series=$4 out=$5
source "$(dirname "$0")/game_driver.sh"
use_home "$out/gamble-home"
shots=$out/gamble-shots
mkdir -p "$shots"

play_round() {
  local n=$1
  rm -rf "$HOME" && mkdir -p "$XDG_CONFIG_HOME"
  start_game "$out/gamble-game.log"
  "$grab" "$shots/start.png"
  click_client 407 386                    # 243 Ways
  local won=0
  for spin in $(seq 40); do
    for _ in 1 2 3; do click_client 494 406; done   # Coins, for Bet 1 at 25 cents
    spin_by click_client 55 425                      # Bet 1
    "$grab" "$shots/spin.png"
    if [ "$(differing "$shots/start.png" "$shots/spin.png" "${double_up[@]}")" -gt 200 ]; then won=1; break; fi
  done
  [ $won = 1 ] || fail "no win in 40 spins"

  gamble_open
  "$grab" "$shots/round$n-open.png"
  pick_red "$shots/round$n"
  if [ "$pick" = won ]; then ending=taken; take_win; else ending=lost; fi
  exit_by_menu

  local bank invested wager total expected
  bank=$(store_value bank) invested=$(store_value amountinvested)
  wager=$(store_value wager) total=$(store_value total)
  expected=$((invested - wager + total))
  echo "round $n: $ending after $spin spins; bank $bank, invested $invested, wager $wager, total $total"
  if [ $ending = taken ]; then
    [ "$bank" = "$expected" ] || fail "after TAKE WIN bank $bank is not $invested - $wager + $total"
  else
    # total keeps the lost spin's win, which the credit no longer holds.
    [ "$bank" -lt "$expected" ] || fail "after a loss bank $bank is not below $expected"
    [ $((expected - bank)) -le "$total" ] || fail "after a loss more than the spin's win is gone"
  fi
}

seen_taken=0 seen_lost=0
for n in $(seq 6); do
  play_round "$n"
  [ $ending = taken ] && seen_taken=1 || seen_lost=1
  [ $seen_taken = 1 ] && [ $seen_lost = 1 ] && break
done
echo "endings seen: TAKE WIN $seen_taken, loss $seen_lost"
echo "1 passed, 0 failed"
