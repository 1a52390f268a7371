#!/usr/bin/env bash
# Builds the programs a second time, in a fresh build tree at another path
# (build-repro/), packages both builds with cpack and fails unless the two
# Debian packages are the same byte for byte: the date stamped on the
# manual pages, on Qt's resources and on the package's files is the
# changelog's (or SOURCE_DATE_EPOCH), whenever and wherever it is built.
#
#   scripts/reproducible-package.sh [BUILD_DIR]    (default: build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
first=${1:-build}
second="$top/build-repro"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$first/CMakeCache.txt")
rm -rf "$second"
cmake -S . -B "$second" -G Ninja -DCMAKE_BUILD_TYPE="${build_type:-Release}" \
  -DKLANGVIRKE_TESTS=OFF -DKLANGVIRKE_BENCH=OFF >/dev/null
cmake --build "$second" >/dev/null

for tree in "$first" "$second"; do
  (cd "$tree" && cpack -G DEB -B "$work/$(basename "$tree")" >/dev/null)
done
one=$(ls "$work/$(basename "$first")"/*.deb)
two=$(ls "$work/$(basename "$second")"/*.deb)
if cmp -s "$one" "$two"; then
  echo "two builds make the same package: $(basename "$one")"
  exit 0
fi
echo "two builds make different packages:"
for package in "$one" "$two"; do
  mkdir -p "$package.d"
  dpkg-deb -R "$package" "$package.d"
done
diff -rq "$one.d" "$two.d" || true
diff <(dpkg-deb -c "$one") <(dpkg-deb -c "$two") || true
exit 1
