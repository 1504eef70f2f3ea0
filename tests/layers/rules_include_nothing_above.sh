#!/usr/bin/env bash
# The rules folders build into the Qt-free rules library: no source of theirs
# but the window handlers may include Qt or a window folder. The platform
# interfaces they use must be Qt-free as well.
set -euo pipefail
cd "$1"
sources=$(find machine spin presentation gamble \( -name '*.h' -o -name '*.cpp' \) ! -name '*_handlers.cpp')
bad=$(grep -nE '^\s*#\s*include\s*[<"](Q|shell/|records/|assets/)' $sources || true)
for header in $(grep -hoE '^\s*#\s*include\s*"platform/[^"]+"' $sources | sed 's/.*"\(.*\)"/\1/' | sort -u); do
  bad+=$(grep -nHE '^\s*#\s*include\s*<Q' "$header" || true)
done
if [ -n "$bad" ]; then
  echo "A rules source includes Qt or a window header:"
  echo "$bad"
  echo "0 passed, 1 failed"
  exit 1
fi
echo "1 passed, 0 failed"
