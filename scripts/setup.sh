#!/usr/bin/env bash
# Sets Klangvirke up on Debian 12: installs the Debian packages that are
# missing (as root, or through sudo), builds, and then either starts the
# program ("run") or runs the whole test suite ("test"), the second time in
# a build with AddressSanitizer and UndefinedBehaviorSanitizer, and checks
# the Debian package with lintian, that a second build makes the same
# package, and that debian/ builds it with dpkg-buildpackage.
#
#   scripts/setup.sh run     build and start the program
#   scripts/setup.sh test    build and run every test, plain and sanitized
set -euo pipefail

mode=${1:-run}
case "$mode" in
  run | test) ;;
  *)
    echo "usage: $0 run|test" >&2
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
  dpkg-dev debhelper
  xvfb xauth xdotool x11-utils libx11-dev libxdamage-dev
  dbus-daemon at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev
  librsvg2-bin
)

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
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends \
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

install_missing
generate_locales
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
# Two builds of one commit make the same package byte for byte.
scripts/reproducible-package.sh build
# debian/ builds the same package with dpkg-buildpackage, tests and all.
scripts/debian-package.sh build

# -O1 without debug information keeps the instrumented build quick; the
# sanitizers' reports still name the functions.
build build-sanitize -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 -DKLANGVIRKE_SANITIZE=ON \
  -DKLANGVIRKE_BENCH=OFF
# Under the sanitizers the random user actions run for about two minutes.
# tests/lsan.supp names the system libraries whose own leaks are not ours.
KLANGVIRKE_RANDOM_SECONDS=120 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS="suppressions=$top/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The readers of text a user writes against libFuzzer, a minute each.
scripts/fuzz.sh 60
