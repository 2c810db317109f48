#!/usr/bin/env bash
# Installs the game's .deb with apt-get as a player would, plays it from the installed files
# with no window and no sound device, starts it the way its desktop entry does, removes it
# and checks that nothing was left behind.
#
#   tools/deb_smoke.sh build-package/dist/jadekey_VERSION_ARCH.deb
#
# As root (or with sudo); it refuses to run where jadekey is installed already, so a
# player's own copy is never removed.
set -euo pipefail

deb=${1:?usage: tools/deb_smoke.sh PATH/TO/jadekey_VERSION_ARCH.deb}
deb=$(realpath "$deb")
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo "${as_root[@]}"); fi

# dpkg's state of jadekey: installed, config-files, not-installed (or nothing when unknown).
state() { dpkg-query -W -f='${db:Status-Status}' jadekey 2>/dev/null || true; }
if [ "$(state)" = installed ]; then
  echo "deb_smoke: jadekey is installed already; remove it first" >&2
  exit 1
fi

# The folders the package installs into, listed before and after (less the caches that the
# desktop and icon triggers rewrite).
places=(/usr/games /usr/share/games /usr/share/applications /usr/share/metainfo
        /usr/share/icons/hicolor /usr/share/man/man6 /usr/share/doc)
listing() {
  # Some of them are there only while the package is.
  { find "${places[@]}" -name '*.cache' -prune -o -print 2>/dev/null || true; } | sort
}

work=$(mktemp -d)
installed=false
finish() {
  if $installed; then "${as_root[@]}" apt-get remove -y -q jadekey >/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
listing > "$work/before"

echo "== apt-get install $(basename "$deb")"
installed=true
"${as_root[@]}" apt-get install -y -q "$deb"

# Played from the installed files only: a home of its own, no data folder named.
export HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
unset XDG_DATA_HOME
mkdir -p "$HOME"
echo "== /usr/games/jadekey --check"
/usr/games/jadekey --check
echo "== /usr/games/jadekey --autoplay --chapter 1 --stop-after 1"
/usr/games/jadekey --autoplay --chapter 1 --stop-after 1 --name Debian
echo "== /usr/games/jadekey --story-map (through jadekey-story-map beside it)"
/usr/games/jadekey --story-map "$work/maps" > /dev/null
test -f "$work/maps/index.html" && test -f "$work/maps/chapter_19.svg"

# The desktop entry's own command line, to the game's first picture.
desktop=$(ls /usr/share/applications/*jadekey*.desktop)
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
echo "== the desktop entry: $exec_line"
read -r -a command <<< "$exec_line"
"${command[@]}" --windowed --first-frame-only
if command -v man > /dev/null; then man -w jadekey > /dev/null && man -w jadekey-story-map > /dev/null; fi

echo "== apt-get remove jadekey"
"${as_root[@]}" apt-get remove -y -q jadekey
installed=false
if [ -n "$(state)" ] && [ "$(state)" != not-installed ]; then
  echo "deb_smoke: dpkg still holds jadekey ($(state)) after the removal" >&2
  exit 1
fi
listing > "$work/after"
if ! diff -u "$work/before" "$work/after"; then
  echo "deb_smoke: the removal left the files above behind (+) or took others (-)" >&2
  exit 1
fi
echo "deb_smoke: installed, played, started from its desktop entry and removed cleanly"
