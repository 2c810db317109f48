#!/usr/bin/env bash
# Plays chapter 5 in a real window under Xvfb with 42 mouse clicks, then checks that the
# save file names chapter 6: the window, the mouse and the save file working together.
#
#   tools/window_smoke.sh BUILD_DIR      (needs xvfb-run and xdotool)
set -euo pipefail
build=${1:-build}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$1/jadekey" --windowed --save-dir "$2" --start myroom_chapter_05 2>/dev/null &
  game=$!
  for _ in $(seq 50); do
    window=$(xdotool search --name "The Jade Key" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  xdotool mousemove --window "$window" 640 700
  for _ in $(seq 42); do xdotool click 1; sleep 0.05; done
  sleep 0.5
  kill "$game"
  wait "$game" || true
' _ "$build" "$save"
grep -q "^current_chapter = 6$" "$save/savegame.ini"
echo "window smoke test passed"
