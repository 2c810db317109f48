#!/usr/bin/env bash
# Builds, tests and packages one version of the game, the one in CMakeLists.txt's
# project(... VERSION ...), into build-package/dist/:
#
#   jadekey_VERSION_ARCH.deb     the Debian package (CPack), checked with lintian, and its
#                                desktop entry and metainfo with desktop-file-validate and
#                                appstreamcli
#   jadekey-VERSION.tar.gz       the source of the last commit (git archive)
#   jadekey-web-VERSION.zip      the web site of build-web/site, ready for any static host,
#                                with the screenshots the metainfo names (only when
#                                tools/web.sh has built the site)
#   screenshots/                 the metainfo's screenshots, drawn by `jadekey --render`
#   SHA256SUMS
#
# It stops at the first failure: a failed test, a lintian error, an invalid desktop entry or
# metainfo, or a changelog whose newest entry is not this version.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

case "${1:-}" in
  -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
  "") ;;
  *) echo "release.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
esac

# What packaging and its checks need beyond the game's own packages.
tools/install-deps.sh dpkg-dev file git zip lintian desktop-file-utils appstream

build="$root/build-package"
dist="$build/dist"

# The packaging build: no tests or benchmarks, installed under /usr, built as Debian builds
# its own packages: build type None and only the flags of dpkg-buildflags (-O2, hardening).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -G "Unix Makefiles" \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF \
  -DJADEKEY_TESTS=OFF -DJADEKEY_BENCH=OFF -DJADEKEY_FUZZ=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"

# The one version number: CMake's, as CPack was given it. The changelog must begin with it.
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
changelog_version=$(dpkg-parsechangelog -l packaging/changelog -S Version)
if [ -z "$version" ]; then
  echo "release.sh: no version in $build/CPackConfig.cmake" >&2
  exit 1
fi
if [ "$version" != "$changelog_version" ]; then
  echo "release.sh: CMakeLists.txt says version $version, but packaging/changelog begins" \
       "with $changelog_version: add an entry that says what $version gives players" >&2
  exit 1
fi
echo "== The Jade Key $version"

# 1. The README's test command: builds the everyday build, checks every chapter, runs the tests.
echo "== Testing"
tools/test.sh

# 2. The packaging build, its screenshots and the .deb.
echo "== Building the package"
cmake --build "$build" -j "$(nproc)"
cmake --build "$build" --target jadekey_screenshots -j "$(nproc)"
rm -rf "$dist"
(cd "$build" && cpack -G DEB)
deb=$(ls "$dist"/jadekey_"$version"_*.deb)
mkdir -p "$dist/screenshots"
cp "$build"/packaging/screenshots/*.png "$dist/screenshots/"

# 3. The checks: lintian fails on any error and shows warnings and notes; the desktop entry
#    and the metainfo are checked as the package installs them.
echo "== Checking $(basename "$deb")"
lintian --fail-on error --display-info "$deb"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
echo "desktop entry and metainfo: valid"

# 4. The source of the last commit.
echo "== Source"
if [ -n "$(git status --porcelain)" ]; then
  echo "note: the work tree has changes that are not committed; the tarball holds the last" \
       "commit only"
fi
git archive --format=tar.gz --prefix="jadekey-$version/" -o "$dist/jadekey-$version.tar.gz" HEAD

# 5. The web site, when tools/web.sh has built it, with the screenshots beside it.
echo "== Web site"
site="$root/build-web/site"
if [ -f "$site/index.html" ]; then
  web="$unpacked/jadekey-web-$version"
  cp -r "$site" "$web"
  mkdir -p "$web/screenshots"
  cp "$dist"/screenshots/*.png "$web/screenshots/"
  (cd "$web" && zip -q -r -X "$dist/jadekey-web-$version.zip" .)
else
  echo "skipped: build-web/site is not built (run tools/web.sh first for the web zip)"
fi

(cd "$dist" && find . -type f ! -name SHA256SUMS -printf '%P\n' | sort | xargs sha256sum > SHA256SUMS)
echo "== Done: $dist"
(cd "$dist" && ls -l)
