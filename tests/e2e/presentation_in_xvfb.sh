#!/usr/bin/env bash
# Plays the real game on an X display until spins win, and watches each win being
# presented: the WIN labels count up, and a winning cell blinks.
# Usage: presentation_in_xvfb.sh GAME SERIES OUTDIR   (run on an X server of its own)
# Leaves OUTDIR/presentation-*.png, pictures of what was judged, to look at.
set -euo pipefail
game=$1 series=$2 out=$3
source "$(dirname "$0")/game_driver.sh"
use_home "$out/presentation-home"
rm -rf "$HOME" "$out"/presentation-*.png && mkdir -p "$XDG_CONFIG_HOME/nivat"

# The win counter on, and credit for many spins at Bet 20. Every win there is 20 cents or
# more, so its count shows at least twelve amounts before the win, one a tick of 50 ms:
# more than half a second, which the pictures catch however busy the machine is. A count
# that shows the whole win at once shows none of them.
printf '[player1]\nwinroll=1\nreelspeed=1\nbank=1000000\n' > "$store"
start_game "$out/presentation-game.log"

# Areas, with their field in a signature line: the bet buttons' lock (2), the WIN pair
# (3), Double Up (4), then the middle of each reel cell 1..15 (5..19).
areas=("$lock_area" "$(area 130 40 215 0)" "$(area 90 80 540 366)")
reel_left=(0 53 163 273 383 493)
for cell in $(seq 15); do
  reel=$(( (cell - 1) / 3 + 1 )) row=$(( (cell - 1) % 3 ))
  areas+=("$(area 60 60 $((reel_left[reel] + 20)) $((53 + 100 * row + 20)))")
done

# From the picture in which the spin ended: the first cell that has shown exactly two
# looks, the symbol and the blank tile, coming back to each (the animated portrait, ball
# and clef cells run through more); 0 when none has after 300 pictures, as when a win by
# clefs alone blinks nothing.
blinking_cell='
  NR == 1 { lock = $2 }
  !ended { if ($2 != lock) left = 1; else if (left) ended = 1; if (!ended) next }
  {
    ++pictures
    for (f = 5; f <= 19; ++f) {
      if (!((f, $f) in seen)) { seen[f, $f] = 1; ++looks[f] }
      if (pictures == 1 || $f != last[f]) { ++runs[f]; last[f] = $f }
    }
  }
  END {
    for (f = 5; f <= 19; ++f) if (looks[f] == 2 && runs[f] >= 5) { print f - 4; exit 0 }
    if (pictures >= 300) { print 0; exit 0 }
    exit 1
  }'

# Keeps the pictures in which FIELD changed (from the spin's end on with --ended) as
# presentation-NAME-1.png and on, at most six.
keep() {
  local field=$1 name=$2 ended=${3:-}
  awk -v f="$field" -v from_end="$ended" '
    NR == 1 { lock = $2 }
    from_end && !ended { if ($2 != lock) left = 1; else if (left) ended = 1; if (!ended) next }
    $f != last { print $1; last = $f }' "$watch/signatures" | head -n 6 |
    while read -r number; do
      cp "$watch/$number.png" "$out/presentation-$name-$((++kept)).png"
    done
}

click_client 407 386     # 243 Ways
faces='' blinking=0 off=''
for spin in $(seq 60); do
  watch_start "$out/presentation-watch" "${areas[@]}"
  [ -n "$off" ] || off=$(head -n1 "$watch/signatures" | cut -d' ' -f4)   # Double Up, as it starts
  click_client 407 425   # Bet 20
  watch_until "$(came_back 1)" "the spin did not end"
  # A won spin ends with Double Up enabled: the picture in which the spin ended shows it.
  ended=$(awk 'NR == 1 { lock = $2 } $2 != lock { left = 1 } left && $2 == lock { print $4; exit }' "$watch/signatures")
  if [ "$ended" != "$off" ]; then
    if [ -z "$faces" ]; then
      # What the WIN pair showed before the click, "Good Luck", amounts counted up, the win.
      watch_until 'NR == 1 || $3 != last { ++looks; last = $3 } END { exit looks < 4 }' \
        "the WIN labels did not count up: they went from \"Good Luck\" to the whole win at once"
      faces=$(cut -d' ' -f3 "$watch/signatures" | uniq | wc -l)
      kept=0; keep 3 count
      echo "spin $spin won; the WIN area took $faces faces"
    fi
    watch_until "$blinking_cell" "the winning cells were never judged"
    blinking=$(awk "$blinking_cell" "$watch/signatures")
    if [ "$blinking" != 0 ]; then
      kept=0; keep $((blinking + 4)) blink --ended
      echo "spin $spin: cell $blinking blinks"
      watch_end
      break
    fi
  fi
  watch_end
done
[ -n "$faces" ] || fail "no win in 60 spins"
[ "$blinking" != 0 ] || fail "no winning cell blinked in 60 spins"

exit_by_menu
echo "1 passed, 0 failed"
