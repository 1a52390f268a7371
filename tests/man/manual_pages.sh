#!/usr/bin/env bash
# Checks the built manual pages: each program's page has the sections a
# reader looks for (OPTIONS, FILES, ENVIRONMENT, EXAMPLES, SEE ALSO), SEE
# ALSO names the other pages and never the page itself, klangvirke-script's
# OPTIONS list --language, the lesson format has a page of its own in section
# 5, every page is dated with the changelog's month and man reads each one
# without a warning.
#
#   manual_pages.sh MAN_DIR CHANGELOG
set -euo pipefail
man_dir=$1
changelog=$2
faults=0
fault() {
  echo "$*"
  faults=$((faults + 1))
}

date_line=$(grep -m1 '^ -- ' "$changelog" | sed 's/.*>  //')
month=$(LC_ALL=C date -u -d "$date_line" '+%B %Y')

# The roff of one section of a page, up to the next section.
section() {
  zcat "$1" | awk -v name="$2" '
    /^\.SH/ { inside = ($0 == ".SH " name || $0 == ".SH \"" name "\"") ; next }
    inside { print }'
}

for name in klangvirke klangvirke-wav klangvirke-script klangvirke.5; do
  case $name in
    *.5) page="$man_dir/$name.gz" title=klangvirke number=5 ;;
    *) page="$man_dir/$name.1.gz" title=$name number=1 ;;
  esac
  [ -f "$page" ] || { fault "$page: missing"; continue; }
  sections=(DESCRIPTION FILES "SEE ALSO" EXAMPLES)
  [ "$number" = 1 ] && sections+=(OPTIONS ENVIRONMENT)
  for wanted in "${sections[@]}"; do
    [ -n "$(section "$page" "$wanted")" ] || fault "$name: no section $wanted"
  done
  see_also=$(section "$page" "SEE ALSO")
  if grep -q "^\.BR $title ($number)" <<<"$see_also"; then
    fault "$name: SEE ALSO names the page itself"
  fi
  for other in klangvirke klangvirke-wav klangvirke-script; do
    for section_number in 1 5; do
      [ "$other ($section_number)" = "$title ($number)" ] && continue
      [ "$section_number" = 5 ] && [ "$other" != klangvirke ] && continue
      # help2man writes the names with escaped dashes in its own parts.
      grep -Eq "^\.BR ${other//-/\\\\?-} \($section_number\)" <<<"$see_also" ||
        fault "$name: SEE ALSO does not name $other($section_number)"
    done
  done
  zcat "$page" | grep -q "^\.TH .*\"$month\"" || fault "$name: not dated $month"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fault "$name: man warns: $warnings"
done

section "$man_dir/klangvirke-script.1.gz" OPTIONS | grep -q 'language' ||
  fault "klangvirke-script: OPTIONS do not list --language"
section "$man_dir/klangvirke-wav.1.gz" OPTIONS | grep -q 'rate' ||
  fault "klangvirke-wav: OPTIONS do not list --rate"

[ "$faults" -eq 0 ] && echo "every manual page has its sections"
exit "$faults"
