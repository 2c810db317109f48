#!/usr/bin/env bash
# CPU use and memory of the game on its moving screens (the title, the main menu) and while
# a line waits for a tap (a chapter's title card), in a real 1280 x 768 window, side by side
# with the bare SDL2 program drawing a pulsing picture of the same size at 30 frames a
# second: user + system time from /proc over ten seconds, as a share of one core, and the
# peak resident memory (VmHWM) at the end. Run it under Xvfb:
#
#   xvfb-run -a -s "-screen 0 1280x800x24" bench/reading_cost.sh BUILD_DIR [GAME OPTIONS...]
#
# GAME OPTIONS go to the game (`--renderer gpu`, say). ROUNDS (default 1) repeats the
# whole set; SECONDS (default 10) is the length of one measure.
set -euo pipefail
build=${1:-build}
shift || true
rounds=${ROUNDS:-1}
seconds=${SECONDS_EACH:-10}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

# measure LABEL COMMAND...: starts it, lets it settle for two seconds, then measures.
measure() {
  local label=$1
  shift
  "$@" 2>/dev/null &
  local pid=$!
  sleep 2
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
  measure "title screen" game --start myroom_title "$@"
  measure "main menu" game --start myroom_mainmenu "$@"
  measure "a line waiting (chapter 6)" game --start myroom_chapter_06 "$@"
  if [ -x "$build/bench/bare_sdl_window" ] && "$build/bench/bare_sdl_window" --help 2>&1 | grep -q -- --pulse; then
    measure "bare SDL2, pulsing, 30 fps" "$build/bench/bare_sdl_window" --windowed --pulse
    measure "bare SDL2, idle window" "$build/bench/bare_sdl_window" --windowed --idle
  fi
done
