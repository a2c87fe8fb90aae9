#!/usr/bin/env bash
# The editor's results window over a folder of 10,000 attempt files of one quiz, warm: the look
# it takes every two seconds when nothing changed (the files' names and sizes) against the
# reading it does when a file came (every attempt read and gathered), paired in each round.
#
#   bash bench/results-refresh.sh [build-dir] [rounds]
#
# The build folder (build/ by default) must hold bench/results_refresh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/bench/figures.sh"
build=${1:-$root/build}
rounds=${2:-11}
program=$build/bench/results_refresh
[ -x "$program" ] || { echo "no $program: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/class"
samples=$work/samples
"$program" "$work/class" 10000 "$rounds" >"$samples" 2>"$work/said"
echo "== $(cat "$work/said")"

look=$(bench_column 1 <"$samples" | bench_median)
read_all=$(bench_column 2 <"$samples" | bench_median)
read -r ratio low high < <(bench_paired_ratio 2 1 <"$samples")
echo "== Medians of $rounds warm rounds over 10,000 attempt files"
printf '%-52s %10.4f s\n' "a look at the folder (nothing changed)" "$look"
printf '%-52s %10.4f s\n' "reading and gathering every attempt (a file came)" "$read_all"
printf '%-52s %10.1f   (quartiles %.1f to %.1f)\n' "reading / look, paired" "$ratio" "$low" \
  "$high"
