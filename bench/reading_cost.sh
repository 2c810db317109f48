#!/usr/bin/env bash
# CPU use and memory of the game on its moving screens (the title, the main menu) and while
# a line waits for a tap (a chapter's title card; a chapter's first line with the quick
# controls shown, and in readable mode), in a real 1280 x 768 window, side by side with the
# bare SDL2 program drawing a pulsing picture of the same size at 30 frames a second: user +
# system time from /proc over ten seconds, as a share of one core, and the peak resident
# memory (VmHWM) at the end. The line is reached with a key sent by xdotool. Run it under
# Xvfb:
#
#   xvfb-run -a -s "-screen 0 1280x800x24" bench/reading_cost.sh BUILD_DIR [GAME OPTIONS...]
#
# GAME OPTIONS go to the game (`--renderer gpu`, say). ROUNDS (default 1) repeats the
# whole set; SECONDS_EACH (default 10) is the length of one measure.
set -euo pipefail
build=${1:-build}
shift || true
rounds=${ROUNDS:-1}
seconds=${SECONDS_EACH:-10}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

# measure LABEL KEYS COMMAND...: starts it, lets it settle for two seconds, presses KEYS
# (space-separated xdotool names, or "" for none), then measures.
measure() {
  local label=$1 keys=$2
  shift 2
  "$@" 2>/dev/null &
  local pid=$!
  sleep 2
  if [ -n "$keys" ]; then
    local window
    window=$(xdotool search --sync --pid "$pid" | head -n 1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    for k in $keys; do xdotool key --window "$window" "$k"; sleep 0.3; done
    sleep 1
  fi
  local hz before after peak
  hz=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$label" -v t="$seconds" -v p="$peak" \
    'BEGIN { printf "%-34s %6.2f %% of a core   peak %6.1f MB\n", s, (a - b) / hz / t * 100, p / 1024 }'
}

game() { exec "$build/jadekey" --windowed --save-dir "$save" "$@"; }

for _ in $(seq "$rounds"); do
  measure "title screen" "" game --start myroom_title "$@"
  measure "main menu" "" game --start myroom_mainmenu "$@"
  rm -f "$save/preferences.ini"
  measure "a title card waiting (chapter 6)" "" game --start myroom_chapter_06 "$@"
  measure "a line, quick controls shown" space game --start myroom_chapter_06 "$@"
  printf '[preferences]\nreadable = on\n' > "$save/preferences.ini"
  measure "a line, readable mode" space game --start myroom_chapter_06 "$@"
  rm -f "$save/preferences.ini"
  if [ -x "$build/bench/bare_sdl_window" ] && "$build/bench/bare_sdl_window" --help 2>&1 | grep -q -- --pulse; then
    measure "bare SDL2, pulsing, 30 fps" "" "$build/bench/bare_sdl_window" --windowed --pulse
    measure "bare SDL2, idle window" "" "$build/bench/bare_sdl_window" --windowed --idle
  fi
done
