#!/usr/bin/env bash
# install_to_prefix.sh <build dir>
# Installs into a fresh prefix and checks what a desktop needs: the program with its sound
# module, a valid menu entry and the icon it names, at every size of the theme.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }

[ -x "$prefix/bin/slot-tavin" ] || fail "bin/slot-tavin is missing or not executable"
program=$(readlink -f "$prefix/bin/slot-tavin")
[ -f "$(dirname "$program")/libtavin-sound.so" ] || fail "the sound module is not beside $program"
entry=$prefix/share/applications/slot-tavin.desktop
[ -f "$entry" ] || fail "share/applications/slot-tavin.desktop is missing"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Name=Slot Tavin' "$entry" || fail "the entry's Name is not Slot Tavin"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ "$icon" = slot-tavin ] || fail "the entry names icon '$icon', not the theme icon slot-tavin"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 32 48 64 128; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "$png is missing"
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x$height, not ${size}x$size"
done
echo "installed into $prefix: program, sound module, desktop entry and icons"
