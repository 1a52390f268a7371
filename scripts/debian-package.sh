#!/usr/bin/env bash
# Builds the Debian package from the debian/ directory as Debian would,
# with dpkg-buildpackage -us -uc (which also runs the plain test suite), on
# a copy of the source tree in build-deb/, and checks it: lintian finds no
# error or warning, and it is the package that cpack makes from the CMake
# build in BUILD_DIR (the same control fields and the same files; the
# programs' bytes differ, since Debian's compiler flags are not ours).
#
#   scripts/debian-package.sh [BUILD_DIR]    (default: build)
#
# Set DEB_BUILD_OPTIONS=nocheck to leave the tests out.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build_dir=${1:-build}
out="$top/build-deb"
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
source="$out/klangvirke-$version"

rm -rf "$out"
mkdir -p "$source"
# The files of the checkout as they are, committed or not, without what
# git ignores (the build trees).
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
  [ -e "$file" ] && printf '%s\0' "$file"
done | tar --null -T - -cf - | tar -xf - -C "$source"

jobs=$(nproc 2>/dev/null || echo 2)
(cd "$source" &&
  DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc)
deb=$(ls "$out"/klangvirke_"${version}"_*.deb)
lintian --fail-on error,warning --info "$deb"

# cpack's package of the CMake build, beside it.
rm -rf "$out/cpack"
(cd "$build_dir" && cpack -G DEB -B "$out/cpack" >/dev/null)
cpack_deb=$(ls "$out"/cpack/klangvirke_"${version}"_*.deb)

faults=0
# Control fields; the dependencies as sets of package names, since the two
# order them apart and the versions the libraries' symbols ask for follow
# the compiler's flags.
field() {
  dpkg-deb -f "$1" "$2" | tr ',' '\n' | sed 's/([^)]*)//; s/^ *//; s/ *$//' | sort
}
for name in Package Version Architecture Section Priority Maintainer Depends Recommends \
  Description; do
  if ! diff <(field "$cpack_deb" "$name") <(field "$deb" "$name") >/dev/null; then
    echo "the field $name differs (cpack, then dpkg-buildpackage):"
    diff <(field "$cpack_deb" "$name") <(field "$deb" "$name") || true
    faults=$((faults + 1))
  fi
done
# The files, with their modes and owners.
files() {
  dpkg-deb -c "$1" | awk '$6 != "./" {print $1, $2, $6}' | sort
}
if ! diff <(files "$cpack_deb") <(files "$deb"); then
  echo "the packages hold different files (< cpack, > dpkg-buildpackage)"
  faults=$((faults + 1))
fi
# Neither program carries notes of the compilers' versions.
for package in "$cpack_deb" "$deb"; do
  unpacked=$(mktemp -d)
  dpkg-deb -x "$package" "$unpacked"
  for program in "$unpacked"/usr/bin/*; do
    if readelf -S -W "$program" | grep -q ' \.comment '; then
      echo "$(basename "$package"): $(basename "$program") has a .comment section"
      faults=$((faults + 1))
    fi
  done
  rm -rf "$unpacked"
done
[ "$faults" -eq 0 ] && echo "dpkg-buildpackage and cpack make the same package: $(basename "$deb")"
exit "$faults"
