#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, checks every chapter and runs the
# tests, all with no window and no sound device.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
cmake --preset default
cmake --build --preset default -j "$(nproc)"
# The tests get a temporary folder of their own: anything a test leaves behind fails the run.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
TMPDIR="$scratch" ctest --preset default -j "$(nproc)"
if [ -n "$(ls -A "$scratch")" ]; then
  echo "the tests left these in the temporary folder:" >&2
  ls -A "$scratch" >&2
  exit 1
fi
