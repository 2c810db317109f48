#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, checks every chapter and runs the
# tests, all with no window and no sound device.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)"
