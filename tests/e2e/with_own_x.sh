#!/usr/bin/env bash
# Runs COMMAND on an X server of its own, which no other test can take, and ends the
# server after it. Usage: with_own_x.sh SCREEN COMMAND...   (SCREEN as 1024x768x24)
set -euo pipefail
source "$(dirname "$0")/game_driver.sh"
start_x "$1"
shift
status=0
"$@" || status=$?
exit "$status"
