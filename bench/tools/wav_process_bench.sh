#!/bin/bash
# klangvirke-wav as a whole process against a plain port of it (plain-wav-port:
# the plain double builder, SDL linked in), on the heaviest sound W, paired:
# the two run in turn, A B A B ..., after one warm-up each, and the ratio is
# taken pair by pair so that it holds while the machine's speed drifts.
#
#   bench/tools/wav_process_bench.sh [BUILD_DIR] [RUNS]
#
# Prints the medians of wall time and of processor time (user + sys) of
# both, and the median of the pairwise ratios plain / klangvirke-wav, once
# writing a file (which the file writer syncs to disk) and once writing to
# standard output (no disk).
set -euo pipefail
build=${1:-build}
runs=${2:-15}
tool=$build/tools/wav/klangvirke-wav
plain=$build/bench/tools/plain-wav-port
for program in "$tool" "$plain"; do
  [[ -x $program ]] || { echo "missing $program: build the project first" >&2; exit 2; }
done
w=(--rate 44100 --tones 4 --start 0,1000,3000,5000 --length 5000
   --sine 94,88,82,76,70,64,58,52,46,40,34,28
   --cosine -35,-30,-25,-20,-15,-10,-5,0,5,10,15,20
   --vibrato-depth 10.0 --vibrato-rate 5 --envelope 9 --damping 10)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# "wall cpu" in seconds of one run of the command given.
measure() {
  local TIMEFORMAT='%R %U %S' line
  line=$( { time "$@" >/dev/null 2>&1; } 2>&1 )
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<<"$line"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

compare() {
  local label=$1 output=$2 pairs=$scratch/pairs
  : >"$pairs"
  measure "$tool" "${w[@]}" -o "$output" >/dev/null
  measure "$plain" "${w[@]}" -o "$output" >/dev/null
  for ((i = 0; i < runs; i++)); do
    echo "$(measure "$tool" "${w[@]}" -o "$output") $(measure "$plain" "${w[@]}" -o "$output")" >>"$pairs"
  done
  echo "W, $label, $runs pairs (medians):"
  printf '  klangvirke-wav  wall %s s  cpu %s s\n' "$(cut -d' ' -f1 "$pairs" | median)" \
    "$(cut -d' ' -f2 "$pairs" | median)"
  printf '  plain port      wall %s s  cpu %s s\n' "$(cut -d' ' -f3 "$pairs" | median)" \
    "$(cut -d' ' -f4 "$pairs" | median)"
  printf '  plain / klangvirke-wav: wall %.1f, cpu %.1f times\n' \
    "$(awk '$1 > 0 { print $3 / $1 }' "$pairs" | median)" \
    "$(awk '$2 > 0 { print $4 / $2 }' "$pairs" | median)"
}

compare "written to a file" "$scratch/w.wav"
compare "written to standard output" -
