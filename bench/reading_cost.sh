#!/usr/bin/env bash
# CPU use and peak memory of the game as a player meets it, in a real 1280 x 768 window:
# started plainly, from the logo, then clicked and keyed with xdotool as a player would (the
# title, one click to the main menu, Continue into a chapter saved at its start, a line
# waiting, the history open over it, letters appearing at 20 a second, a notification
# rising). Beside those, the same screens started with --start (no logo before them), and
# the bare SDL2 program pulsing a picture of the title's size at 30 frames a second. CPU is
# user + system time from /proc over SECONDS_EACH seconds (the notification: over the four
# seconds it rises and stands), as a share of one core; the peak is the process's VmHWM.
# Run it under Xvfb:
#
#   xvfb-run -a -s "-screen 0 1280x800x24" bench/reading_cost.sh BUILD_DIR [GAME OPTIONS...]
#
# GAME OPTIONS go to the game (`--renderer gpu`, say). ROUNDS (default 1) repeats the
# whole set; SECONDS_EACH (default 10) is the length of one measure. With OTHER_BUILD set
# to a second build folder, every game row is measured for it too, in turns with this one.
# The same figures for any one process come from public tools:
#   pidstat -u -r -p PID 10 1        perf stat -p PID -- sleep 10
#   grep VmHWM /proc/PID/status
set -euo pipefail
build=${1:-build}
shift || true
rounds=${ROUNDS:-1}
seconds=${SECONDS_EACH:-10}
other=${OTHER_BUILD:-}
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT

pid=
window=

# start BUILD ARGS...: the game in a window of its own, with the save folder of this run.
start() {
  local b=$1
  shift
  "$b/jadekey" --windowed --save-dir "$save" "$@" 2>/dev/null &
  pid=$!
  window=$(xdotool search --sync --pid "$pid" | head -n 1)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}
keys() { for k in "$@"; do xdotool key --window "$window" "$k"; sleep 0.4; done; }
# click X Y: in window pixels (the logical 800 x 480 picture fills 1280 x 768 at 1.6 x).
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }

# measure LABEL SECONDS [KEY_EVERY KEY]: CPU over SECONDS (pressing KEY every KEY_EVERY
# seconds meanwhile, if given), then the peak; the game is then closed.
measure() {
  local label=$1 span=$2 every=${3:-0} key=${4:-}
  local hz before after peak
  hz=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  if [ "$every" != 0 ]; then
    local end=$((SECONDS + span))
    while [ $SECONDS -lt $end ]; do
      sleep "$every"
      xdotool key --window "$window" "$key"
    done
  else
    sleep "$span"
  fi
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$label" -v t="$span" -v p="$peak" \
    'BEGIN { printf "%-52s %6.2f %% of a core   peak %6.1f MB\n", s, (a - b) / hz / t * 100, p / 1024 }'
}

# A saved game at the start of CHAPTER, and the player's settings (key = value lines).
saved_at() {
  rm -f "$save"/*
  printf '[save1]\nplayer_name = Robin\nplayer_look = 1\ncurrent_chapter = %s\n' "$1" > "$save/savegame.ini"
  shift
  { printf '[preferences]\n'; for s in "$@"; do printf '%s\n' "$s"; done; } > "$save/preferences.ini"
}
# From the logo to a chapter's title card: the logo plays through, a click on the title,
# Continue on the main menu.
to_chapter() { sleep 3; click 640 600; sleep 1; click 640 422; sleep 2; }

rows() {
  local b=$1 tag=$2
  shift 2
  saved_at 6
  start "$b" "$@"; sleep 4
  measure "$tag title, from the logo" "$seconds"
  start "$b" "$@"; sleep 3; click 640 600; sleep 2
  measure "$tag main menu, one click from that title" "$seconds"
  start "$b" --start myroom_title "$@"; sleep 2
  measure "$tag title, --start" "$seconds"
  start "$b" --start myroom_mainmenu "$@"; sleep 2
  measure "$tag main menu, --start" "$seconds"
  start "$b" "$@"; to_chapter; keys space; sleep 2
  measure "$tag a line waiting, quick controls shown" "$seconds"
  start "$b" "$@"; to_chapter; keys space; sleep 1; keys h; sleep 2
  measure "$tag the history open over a waiting line" "$seconds"
  saved_at 6 "readable = on"
  start "$b" "$@"; to_chapter; keys space; sleep 2
  measure "$tag a line waiting, readable mode" "$seconds"
  saved_at 6 "text_speed = 20"
  start "$b" "$@"; to_chapter; keys space
  measure "$tag letters appearing, 20 a second (Space every 3 s)" "$seconds" 3 space
  # Chapter 3 asks its first question on its fourth line; the first answer's reply raises
  # "Popularity +1".
  saved_at 3 "text_speed = 0"
  start "$b" "$@"; to_chapter; keys space space space space; sleep 1; keys 1; sleep 0.3
  measure "$tag a notification rising over a line" 4
}

for _ in $(seq "$rounds"); do
  rows "$build" "now:" "$@"
  if [ -n "$other" ]; then rows "$other" "other:" "$@"; fi
  if [ -x "$build/bench/bare_sdl_window" ]; then
    "$build/bench/bare_sdl_window" --windowed --pulse & pid=$!
    sleep 2; measure "bare SDL2, pulsing, 30 fps" "$seconds"
    "$build/bench/bare_sdl_window" --windowed --software --pulse & pid=$!
    sleep 2; measure "bare SDL2, pulsing, 30 fps, software renderer" "$seconds"
  fi
done
