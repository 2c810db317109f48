#!/usr/bin/env bash
# Builds the web version of the game into build-web/: Debian's Emscripten, and the SDL2 family
# with the libraries under it compiled for WebAssembly from Debian's own source packages
# (Emscripten's ports download from the internet, which this build never does). The compiled
# libraries are kept in build-web/deps, so a second run only rebuilds the game.
#
#   tools/web.sh            build build-web/site (index.html, jadekey.js, .wasm, .data with
#                           the first of the data, data/ with the rest, the service worker
#                           and the web app manifest)
#   tools/web.sh --serve    build, then serve the site on http://localhost:8080/ (PORT=...)
#   tools/web.sh --deps     only the libraries
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

serve=false
deps_only=false
for arg in "$@"; do
  case "$arg" in
    --serve) serve=true ;;
    --deps) deps_only=true ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

# Emscripten and a browser for the tests; the game's own packages render the art and fonts.
# A Node.js from elsewhere that brings its own npm conflicts with Debian's npm package.
extra=(emscripten chromium nodejs dpkg-dev optipng pngquant vorbis-tools fonttools)
command -v npm >/dev/null 2>&1 || extra+=(npm)
tools/install-deps.sh "${extra[@]}"

build="$root/build-web"
deps="$build/deps"
prefix="$deps/prefix"
mkdir -p "$deps/src" "$deps/build" "$prefix"

# emcc's Node.js helpers look for Debian's node modules here; and Debian's Node.js trips over
# its experimental fetch in the configure steps that run test programs.
export NODE_PATH=/usr/share/nodejs
node_runner="node;--no-experimental-fetch"
jobs=${JOBS:-$(nproc)}
cflags="-O2"

run_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get source needs deb-src lines: the same mirrors and suites as the deb lines.
add_source_lines() {
  if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
    return
  fi
  echo "Adding deb-src lines for Debian's source packages"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      run_as_root tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      run_as_root tee /etc/apt/sources.list.d/debian-src.list >/dev/null
  fi
  run_as_root apt-get update -q
}

release_suite() {
  . /etc/os-release && echo "${VERSION_CODENAME:-bookworm}"
}

# Fetches one source package into deps/src/<name> (once).
fetch() {
  local package=$1 dir=$2
  [ -d "$deps/src/$dir" ] && return
  add_source_lines
  local tmp="$deps/src/.fetch-$package"
  rm -rf "$tmp" && mkdir -p "$tmp"
  # The newest version first (a security update, say); when a mirror lacks its sources, the
  # version the release itself shipped.
  (cd "$tmp" && { apt-get source -q --download-only "$package" >/dev/null 2>&1 ||
    { rm -f ./*; apt-get source -q --download-only "$package/$(release_suite)" >/dev/null; }; } &&
    dpkg-source -x --no-check ./*.dsc unpacked >/dev/null)
  mv "$tmp/unpacked" "$deps/src/$dir"
  rm -rf "$tmp"
}

# Each library is built once; its stamp file says it is done.
built() { [ -f "$deps/stamps/$1" ]; }
stamp() { mkdir -p "$deps/stamps" && touch "$deps/stamps/$1"; }

cmake_lib() {
  local dir=$1; shift
  local out="$deps/build/$dir"
  rm -rf "$out"
  emcmake cmake -S "$deps/src/$dir" -B "$out" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_C_FLAGS="$cflags" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$node_runner" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null 2>"$out.log" || { cat "$out.log" >&2; exit 1; }
  cmake --build "$out" -j "$jobs" >/dev/null 2>&1 || { echo "web.sh: building $dir failed; see $out" >&2; exit 1; }
  cmake --install "$out" >/dev/null
}

# One function per library, each built once (its stamp file says it is done). Those that do
# not need each other are built at the same time, each one's output in its own log.
build_zlib() {
  (cd "$deps/src/zlib" && CFLAGS="$cflags" emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
    emmake make -j "$jobs" libz.a >/dev/null && emmake make install >/dev/null)
}
build_libpng() {
  cmake_lib libpng -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}
build_freetype() {
  cmake_lib freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}
build_libogg() {
  cmake_lib libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
}
build_libvorbis() {
  cmake_lib libvorbis -DOGG_ROOT="$prefix" -DOGG_LIBRARY="$prefix/lib/libogg.a" \
    -DOGG_INCLUDE_DIR="$prefix/include" -DBUILD_TESTING=OFF
}
# SDL2's configure checks run one emcc at a time and are most of the first build: the
# subsystems, drivers and system libraries a browser never has are switched off, and each check
# only compiles, never links (linking is most of an emcc call; SDL looks for declarations,
# and its SDL_config.h comes out the same as with linked checks).
build_sdl2() {
  cmake_lib sdl2 -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
    -DSDL_HIDAPI=OFF -DSDL_DBUS=OFF -DSDL_IBUS=OFF -DSDL_SYSTEM_ICONV=OFF -DSDL_LIBSAMPLERATE=OFF \
    -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF \
    -DSDL_ALSA=OFF -DSDL_JACK=OFF -DSDL_ESD=OFF -DSDL_PIPEWIRE=OFF -DSDL_PULSEAUDIO=OFF \
    -DSDL_ARTS=OFF -DSDL_NAS=OFF -DSDL_SNDIO=OFF -DSDL_OSS=OFF -DSDL_X11=OFF -DSDL_WAYLAND=OFF \
    -DSDL_KMSDRM=OFF -DSDL_RPI=OFF -DSDL_VULKAN=OFF -DSDL_RENDER_D3D=OFF -DSDL_RPATH=OFF
}
build_sdl2_image() {
  cmake_lib sdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_SVG=OFF \
    -DPNG_PNG_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}
build_sdl2_ttf() {
  cmake_lib sdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
}
build_sdl2_mixer() {
  cmake_lib sdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DVorbis_vorbisfile_LIBRARY="$prefix/lib/libvorbisfile.a" \
    -DVorbis_vorbisfile_INCLUDE_PATH="$prefix/include"
}

# Builds the named libraries one after another, each unless already done, timing each.
in_order() {
  local name started
  for name in "$@"; do
    built "$name" && continue
    started=$SECONDS
    "build_${name//-/_}" || { echo "web.sh: building $name failed" >&2; return 1; }
    stamp "$name"
    echo "Built $name ($((SECONDS - started)) s)"
  done
}

# Waits for every background build; fails if one did.
wait_all() {
  local pid failed=0
  for pid in "$@"; do wait "$pid" || failed=1; done
  [ "$failed" -eq 0 ] || exit 1
}

build_deps() {
  fetch zlib zlib
  fetch libpng1.6 libpng
  fetch freetype freetype
  fetch libogg libogg
  fetch libvorbis libvorbis
  fetch libsdl2 sdl2
  fetch libsdl2-image sdl2-image
  fetch libsdl2-ttf sdl2-ttf
  fetch libsdl2-mixer sdl2-mixer

  echo "Building the libraries"
  # SDL2 needs none of the others; the rest need zlib, and Vorbis needs Ogg.
  in_order sdl2 & local sdl=$!
  in_order zlib && { in_order libpng & local png=$!; in_order freetype & local ft=$!
                     in_order libogg libvorbis & local ogg=$!; wait_all "$png" "$ft" "$ogg"; }
  wait_all "$sdl"
  in_order sdl2-image & local image=$!
  in_order sdl2-ttf & local ttf=$!
  in_order sdl2-mixer & local mixer=$!
  wait_all "$image" "$ttf" "$mixer"
}

build_deps
$deps_only && exit 0

# The game's data (pictures rendered at 2x, chapters, sound, fonts), made by the desktop
# project's own rules so both versions play the same files.
echo "Making the game's data"
cmake -S . -B "$build/host" -DCMAKE_BUILD_TYPE=Release -DJADEKEY_TESTS=OFF -DJADEKEY_BENCH=OFF \
  >/dev/null
cmake --build "$build/host" --target game_data -j "$jobs" >/dev/null

# What is sent over the network, made smaller where the browser's libraries decode it without
# a difference to see or hear at the game's sizes: every picture brought to a palette of at
# most 256 colours by pngquant when that keeps its quality at 90 or more (else it is left
# whole), then compressed again by optipng; the music encoded again at a lower Vorbis quality
# (docs/performance.md has the figures); the fonts that letter only the screens' own words
# (the cards, the menu) keep only the letters of the Latin script, its accents and its
# punctuation, which every shipped language writes in (a language in another script adds its
# range to `latin` below), while the dialogue's fonts, which also draw the name a player
# types, are sent whole. JADEKEY_WEB_PICTURES=lossless sends the pictures' own pixels
# (optipng alone). Files already made from the same source the same way are kept.
echo "Shrinking the pictures and the music for the web"
shrunk="$build/web-data"
music_quality=${JADEKEY_WEB_MUSIC_QUALITY:-2}
picture_way=${JADEKEY_WEB_PICTURES:-palette}
latin="U+0020-007E,U+00A0-024F,U+0300-036F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2212,U+FB00-FB06"
# The fonts a name may be typed in: those of the dialogue and of the easier-to-read font.
whole_fonts=$(awk '/^\[/ { s = $0 } /^file/ && s ~ /^\[font_(dialogue|dyslexic)/ { print $3 }' \
  assets/fonts/fonts.ini | sort -u | tr '\n' ' ')
how_shrunk="pictures $picture_way, music quality $music_quality, fonts $latin but $whole_fonts"
rm -rf "$shrunk.next" && mkdir -p "$shrunk"
[ "$(cat "$shrunk.how" 2>/dev/null)" = "$how_shrunk" ] || rm -rf "$shrunk" # made another way
mkdir -p "$shrunk"
cp -a "$build/host/data" "$shrunk.next"
shrink_one() { # source, kept copy, result
  local src=$1 kept=$2 out=$3
  if [ -f "$kept" ] && [ "$kept" -nt "$src" ]; then cp -p "$kept" "$out"; return; fi
  case "$src" in
    *.png)
      local from=$src
      if [ "$picture_way" = palette ] &&
         pngquant --quality=90-100 --speed 1 --strip --skip-if-larger --force -o "$out.pal" "$src" 2>/dev/null; then
        from=$out.pal
      fi
      optipng -quiet -o2 -out "$out.tmp" "$from" && mv "$out.tmp" "$out" && rm -f "$out.pal" ;;
    *.ogg) oggdec -Q -o - "$src" | oggenc -Q -q "$music_quality" -o "$out" - ;;
    *.ttf | *.otf)
      case " $whole_fonts " in
        *" $(basename "$src") "*) cp -p "$src" "$out" ;;
        *) pyftsubset "$src" --unicodes="$latin" --layout-features='*' --output-file="$out" ;;
      esac ;;
  esac
}
export -f shrink_one; export music_quality picture_way latin whole_fonts
(cd "$build/host/data" && find art music fonts -type f \
   \( -name '*.png' -o -name '*.ogg' -o -name '*.ttf' -o -name '*.otf' \) -print0) |
  xargs -0 -P "$jobs" -I{} bash -c 'shrink_one "$0/{}" "$1/{}" "$2/{}"' \
    "$build/host/data" "$shrunk" "$shrunk.next"
rm -rf "$shrunk" && mv "$shrunk.next" "$shrunk" && echo "$how_shrunk" > "$shrunk.how"
echo "Data: $(du -sb "$build/host/data" | cut -f1) bytes as made, $(du -sb "$shrunk" | cut -f1) for the web"
# The data in two: what the logo, title and menu need, packed with the game, and the rest as
# files of their own that the page fetches in the background in story order.
first="$build/web-first"
late="$build/web-late"
python3 web/split_data.py "$shrunk" "$first.next" "$late"
# The game is linked again (with its data file) whenever a file of the first part changed.
(cd "$first.next" && find . -type f -printf '%P %s\n' | sort) > "$first.list.next"
(cd "$first.next" && find . -type f -print0 | sort -z | xargs -0 cat | md5sum) >> "$first.list.next"
if cmp -s "$first.list.next" "$first.list" && [ -d "$first" ]; then
  rm -rf "$first.next" "$first.list.next"
else
  rm -rf "$first" && mv "$first.next" "$first" && mv "$first.list.next" "$first.list"
fi

echo "Building the game for WebAssembly"
emcmake cmake -S web -B "$build/game" -DCMAKE_BUILD_TYPE=Release -DJADEKEY_DEPS="$prefix" \
  -DJADEKEY_DATA="$first" -DCMAKE_CROSSCOMPILING_EMULATOR="$node_runner" >/dev/null
cmake --build "$build/game" -j "$jobs"

# The site: the page, its script and the game; files.json gives the loader the sizes for its
# progress bar.
site="$build/site"
rm -rf "$site" && mkdir -p "$site"
cp web/index.html web/page.js web/manifest.webmanifest "$site/"
cp "$build/game/jadekey.js" "$build/game/jadekey.wasm" "$build/game/jadekey.data" "$site/"
cp -a "$late" "$site/data"
(cd "$site" && printf '{"jadekey.js": %d, "jadekey.wasm": %d, "jadekey.data": %d}\n' \
  "$(stat -c %s jadekey.js)" "$(stat -c %s jadekey.wasm)" "$(stat -c %s jadekey.data)" > files.json)

# The installed game's icons: the title's lettering and key on the logo screen's colour.
for size in 192 512; do
  width=$((size * 15 / 16))
  rsvg-convert -w "$width" -a -b '#1B1530' --page-width "$size" --page-height "$size" \
    --left $(((size - width) / 2)) --top $(((size - width * 360 / 1400) / 2)) \
    assets/art/sprites/title_0.svg -o "$site/icon-$size.png"
done

# The service worker that keeps this version for offline play, with its list of files and
# their revisions written by Workbox (web/offline).
echo "Writing the service worker"
(cd web/offline && { [ -d node_modules/workbox-build ] && [ node_modules/.package-lock.json -nt package-lock.json ] ||
  npm ci --no-audit --no-fund --loglevel=error >/dev/null; } && node write_service_worker.js "$site")
# The idle yardstick beside it, for the figures (never part of the site).
rm -rf "$build/bench" && mkdir -p "$build/bench"
cp web/bench/idle.html "$build/game/idle_sdl_page.js" "$build/game/idle_sdl_page.wasm" "$build/bench/"
echo "The web version is in build-web/site ($(du -sh "$site" | cut -f1))"

if $serve; then
  port=${PORT:-8080}
  echo "Serving on http://localhost:$port/ (Ctrl+C stops)"
  cd "$site" && exec python3 -m http.server "$port" --bind 127.0.0.1
fi
