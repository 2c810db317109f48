#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test, if any are missing,
# and any further packages named on the command line. Safe to run again: it installs nothing
# when everything is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsimpleini-dev zlib1g-dev libgtest-dev googletest libbenchmark-dev
  librsvg2-bin libgraphviz-dev gettext
  libespeak-ng-dev espeak-ng-data
  fonts-lato fonts-lobstertwo fonts-dancingscript fonts-opendyslexic
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

install=(apt-get install -y -q --no-install-recommends "${missing[@]}")
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Missing packages and no sudo; as root, run: apt-get update && DEBIAN_FRONTEND=noninteractive ${install[*]}" >&2
    exit 1
  fi
  # sudo drops most of the environment, so the setting goes through env on its far side.
  as_root=(sudo "${as_root[@]}")
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" "${install[@]}"
