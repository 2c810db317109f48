#!/usr/bin/env bash
# CPU use of the game while nothing moves on screen (a chapter's title card, waiting for a
# tap; a chapter's first line waiting, with the quick controls and then in readable mode too)
# and on the main menu with its pulsing title, under Xvfb with a real window: user + system
# time from /proc over ten seconds, as a share of one core. The line is reached with a key
# sent by xdotool.
#
#   bench/reading_cost.sh BUILD_DIR
set -euo pipefail
build=${1:-build}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

measure() {
  local screen=$1 label=${2:-$1} keys=${3:-}
  "$build/jadekey" --windowed --save-dir "$save" --start "$screen" 2>/dev/null &
  local pid=$!
  sleep 2
  if [ -n "$keys" ]; then
    local window
    window=$(xdotool search --sync --pid "$pid" | head -n 1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    for k in $keys; do xdotool key --window "$window" "$k"; sleep 0.3; done
    sleep 1
  fi
  local hz before after
  hz=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$label" \
    'BEGIN { printf "%-34s %5.2f %% of a core\n", s, (a - b) / hz / 10 * 100 }'
}

measure myroom_chapter_06 "title card"
rm -f "$save/preferences.ini"
measure myroom_chapter_06 "a line, quick controls shown" space
printf '[preferences]\nreadable = on\n' > "$save/preferences.ini"
measure myroom_chapter_06 "a line, readable mode" space
rm -f "$save/preferences.ini"
measure myroom_mainmenu "main menu"
