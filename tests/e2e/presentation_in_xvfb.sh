#!/usr/bin/env bash
# Plays the real game on an X display until a spin wins, then watches the win being
# presented: the WIN labels count up and a winning cell blinks.
# Usage: presentation_in_xvfb.sh GAME GRAB_SERIES OUTDIR   (run inside xvfb-run)
# Leaves OUTDIR/presentation-*.png, the captures it judged, to look at.
set -euo pipefail
game=$1 grab=$2 out=$3
source "$(dirname "$0")/game_driver.sh"
use_home "$out/presentation-home"
rm -rf "$HOME" "$out"/presentation-*.png && mkdir -p "$XDG_CONFIG_HOME/nivat"
frames=$(mktemp -d)
trap 'rm -rf "$frames"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true' EXIT

# The win counter on, and credit for many spins.
printf '[player1]\nwinroll=1\nreelspeed=1\nbank=5000\n' > "$store"

start_game "$out/presentation-game.log"

# Areas of the window: the WIN pair (field 2 of a signature line), then the middle
# of each reel cell 1..15 (fields 3..17).
areas=("130x40+215+$menu")
reel_left=(0 53 163 273 383 493)
for cell in $(seq 15); do
  reel=$(( (cell - 1) / 3 + 1 )) row=$(( (cell - 1) % 3 ))
  areas+=("60x60+$((reel_left[reel] + 20))+$((menu + 53 + 100 * row + 20))")
done

# Distinct values of one field over some lines, and how often it changes.
distinct() { cut -d' ' -f"$1" | sort -u | wc -l; }
changes() { cut -d' ' -f"$1" | uniq | wc -l; }

# A blinking cell alternates between two pictures, the symbol and the blank tile, and
# comes back to each; the animated cells (portrait, ball, clef) run through more than two.
blinking_cell() {
  tail -n 40 "$frames/signatures" > "$frames/late"
  local field
  for field in $(seq 3 17); do
    if [ "$(distinct "$field" < "$frames/late")" = 2 ] && [ "$(changes "$field" < "$frames/late")" -ge 3 ]; then
      echo $((field - 2)); return
    fi
  done
}

# Spins until a win blinks a cell (a win by clefs alone blinks nothing).
click_client 407 386 0     # 243 Ways
won= blinking=
for spin in $(seq 40); do
  click_client 55 425 0.1   # Bet 1
  rm -f "$frames"/*.png
  "$grab" "$wid" 160 30 "$frames" "${areas[@]}" > "$frames/signatures" || fail "no captures"
  blinking=$(blinking_cell)
  if [ -n "$blinking" ]; then won=$spin; break; fi
done
[ -n "$won" ] || fail "no winning cell blinked in 40 spins"
echo "spin $won won"

# The WIN area takes at least three faces: "Good Luck", amounts counted up, the win.
faces=$(changes 2 < "$frames/signatures")
[ "$faces" -ge 3 ] || fail "the WIN area took $faces faces; it did not count"

# Keep what was judged, to look at: the count running, and the blink both ways.
keep() { cp "$frames/$1.png" "$out/presentation-$2.png"; }
n=0
while read -r number _; do
  n=$((n + 1))
  if [ "$n" -le 6 ]; then keep "$number" "count-$n"; fi
done < <(awk '$2 != last { print; last = $2 }' "$frames/signatures")
n=0
while read -r number _; do
  n=$((n + 1))
  if [ "$n" -le 3 ]; then keep "$number" "blink-$n"; fi
done < <(awk -v f=$((blinking + 2)) '$f != last { print; last = $f }' "$frames/late")

xdotool windowfocus --sync "$wid" key alt+e || true
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
echo "cell $blinking blinks; the WIN area took $faces faces"
echo "1 passed, 0 failed"
