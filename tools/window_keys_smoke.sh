#!/usr/bin/env bash
# Plays chapter 1 in a real window under Xvfb with the keyboard only (no mouse): Space for
# the lines, Enter twice for Confirm under the look picker, Enter for the name, 1 at the
# choice; then checks that the save file names chapter 2. Then starts again, plays a few
# lines of chapter 2, quits with Escape and checks that the place was kept for Continue.
#
#   tools/window_keys_smoke.sh BUILD_DIR      (needs xvfb-run and xdotool)
set -euo pipefail
build=${1:-build}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  set -e
  keys() { for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.06; done; }
  spaces() { for _ in $(seq "$1"); do keys space; done; }
  find_window() {
    for _ in $(seq 50); do
      window=$(xdotool search --name "The Jade Key" 2>/dev/null | head -1) && [ -n "$window" ] && break
      sleep 0.1
    done
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.3
  }
  "$1/jadekey" --windowed --save-dir "$2" --start myroom_chapter_01 2>/dev/null &
  game=$!
  find_window
  spaces 2          # the first line, then the look picker
  keys Return Return  # the focus shows on Confirm, then presses it
  spaces 2          # the question about the name, then the name box
  keys Return       # keeps the name offered
  spaces 30         # to the choice at frame 27 (a Space at a choice picks nothing)
  keys 1
  sleep 0.4         # the reply comes by itself
  spaces 32         # to the end of the chapter
  sleep 0.5
  kill "$game"; wait "$game" || true

  "$1/jadekey" --windowed --save-dir "$2" --start myroom_chapter_02 2>/dev/null &
  game=$!
  find_window
  spaces 6
  keys Escape
  wait "$game" || true
' _ "$build" "$save"
grep -q "^current_chapter = 2$" "$save/savegame.ini"
grep -q "^chapter = 2$" "$save/resume.ini"
grep -q "^entries = 6$" "$save/resume.ini"
echo "keyboard window smoke test passed"
