#!/usr/bin/env bash
# Sets Klangvirke up on Debian 12: installs the Debian packages that are
# missing (as root, or through sudo), builds, and then either starts the
# program ("run") or runs the whole test suite ("test"), the second time in
# a build with AddressSanitizer and UndefinedBehaviorSanitizer, and checks
# the Debian package with lintian and that a second build makes the same
# package.
#
#   scripts/setup.sh run     build and start the program
#   scripts/setup.sh test    build and run every test, plain and sanitized,
#                            and the web edition's tests
#   scripts/setup.sh web     build the web edition into build-web/site/ and
#                            serve it at http://127.0.0.1:8080/ (loopback only)
set -euo pipefail

mode=${1:-run}
case "$mode" in
  run | test | web) ;;
  *)
    echo "usage: $0 run|test|web" >&2
    exit 2
    ;;
esac

top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

packages=(
  cmake ninja-build g++ pkg-config clang-format locales libfontconfig-dev
  qt6-base-dev libsdl2-dev libsndfile1-dev libfftw3-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream shared-mime-info help2man lintian
  dpkg-dev debhelper python3 man-db
  xvfb xauth xdotool x11-utils libx11-dev libxdamage-dev
  dbus-daemon at-spi2-core python3-pyatspi
  orca speech-dispatcher speech-dispatcher-audio-plugins libao4
  clang libclang-rt-14-dev
  librsvg2-bin
)

# The web edition: Debian's emscripten and chromium; Node and npm from
# Debian unless the machine has them already (emscripten's compiler then
# finds Debian's acorn through NODE_PATH).
if [ "$mode" != run ]; then
  packages+=(emscripten chromium python3)
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

install_missing() {
  local missing=()
  local package
  for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return
  fi
  echo "Installing: ${missing[*]}"
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q \
    --no-install-recommends \
    "${missing[@]}"
}

# The tests show numbers in a Danish and an English locale, so both must exist.
generate_locales() {
  local wanted=(da_DK.UTF-8 en_US.UTF-8)
  local missing=()
  local name
  for name in "${wanted[@]}"; do
    if ! locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}"; then
      missing+=("$name")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return
  fi
  echo "Generating locales: ${missing[*]}"
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
  fi
  for name in "${missing[@]}"; do
    "${as_root[@]}" sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
  done
  "${as_root[@]}" locale-gen
}

build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir"
}

jobs=$(nproc 2>/dev/null || echo 2)

# The web edition, compiled by emscripten in a build directory of its own,
# and the Node packages its tests use, exactly as the lock file pins them.
build_web() {
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKLANGVIRKE_NATIVE_SCRIPT="$top/build/tools/script/klangvirke-script" \
    -DKLANGVIRKE_NATIVE_WAV="$top/build/tools/wav/klangvirke-wav"
  cmake --build build-web
  (cd tests/web && npm ci --no-audit --no-fund)
}

install_missing
generate_locales

if [ "$mode" = web ]; then
  build_web
  echo "Klangvirke's web edition: http://127.0.0.1:8080/ (Ctrl+C stops the server)"
  exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site
fi
build build -DCMAKE_BUILD_TYPE=Release

if [ "$mode" = run ]; then
  exec build/app/klangvirke
fi

# The code keeps the repository's clang-format style.
if git rev-parse --git-dir >/dev/null 2>&1; then
  git ls-files '*.cpp' '*.h' '*.inc' | xargs clang-format --dry-run --Werror
fi

# Tests never need a sound card: SDL plays into its dummy driver.
export SDL_AUDIODRIVER=dummy
KLANGVIRKE_RANDOM_SECONDS=10 ctest --test-dir build --output-on-failure -j "$jobs"

# The web edition: the script tool under Node against the native one, and
# the page in Debian's Chromium.
build_web
ctest --test-dir build-web --output-on-failure -j "$jobs"

# What `cmake --install` puts in place is what the desktop reads.
staging=$(mktemp -d)
DESTDIR="$staging" cmake --install build --prefix /usr >/dev/null
desktop-file-validate "$staging/usr/share/applications/dk.klangvirke.Klangvirke.desktop"
appstreamcli validate --no-net "$staging/usr/share/metainfo/dk.klangvirke.Klangvirke.metainfo.xml"
# The lesson type is read by the MIME database and names the lesson files.
XDG_DATA_DIRS="$staging/usr/share" update-mime-database "$staging/usr/share/mime"
grep -q 'pattern="\*.klangvirke"' "$staging/usr/share/mime/application/x-klangvirke.xml"
rm -rf "$staging"

# The Debian package: lintian finds no error and no warning in it.
rm -f build/klangvirke_*.deb
(cd build && cpack -G DEB >/dev/null)
lintian --fail-on error,warning --info build/klangvirke_*.deb
# Two builds of one commit make the same package byte for byte. (That
# debian/ builds the same package with dpkg-buildpackage, tests and all, is
# checked by scripts/debian-package.sh, which takes five minutes more and is
# left out here.)
scripts/reproducible-package.sh build

# -O1 without debug information keeps the instrumented build quick; the
# sanitizers' reports still name the functions.
build build-sanitize -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 -DKLANGVIRKE_SANITIZE=ON \
  -DKLANGVIRKE_BENCH=OFF
# Under the sanitizers the random user actions run for about two minutes.
# tests/lsan.supp names the system libraries whose own leaks are not ours.
# The instrumented programs get a session bus of their own: without one,
# libdbus forks a helper to look for a bus when Qt's accessibility bridge
# starts, and a fork from an instrumented process with other threads running
# can hang in the child before it executes the helper (seen in about one
# start in ten under load). A desktop session always has a bus; the plain
# run above keeps testing the start without one.
KLANGVIRKE_RANDOM_SECONDS=120 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS="suppressions=$top/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  dbus-run-session -- ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The readers of text a user writes, and whole scripts on the headless
# window, against libFuzzer, a minute each.
scripts/fuzz.sh 60
