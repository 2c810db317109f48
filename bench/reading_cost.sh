#!/usr/bin/env bash
# CPU use of the game while nothing moves on screen (a chapter's title card, waiting for a
# tap) and on the main menu with its pulsing title, under Xvfb with a real window: user +
# system time from /proc over ten seconds, as a share of one core.
#
#   bench/reading_cost.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

measure() {
  local screen=$1
  "$build/jadekey" --windowed --save-dir "$save" --start "$screen" 2>/dev/null &
  local pid=$!
  sleep 2
  local hz before after
  hz=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$screen" \
    'BEGIN { printf "%-22s %5.2f %% of a core\n", s, (a - b) / hz / 10 * 100 }'
}

measure myroom_chapter_06
measure myroom_mainmenu
