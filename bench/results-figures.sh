#!/usr/bin/env bash
# quizpack results over a folder of 10,000 attempt files of one quiz, warm: its time against
# cat reading the same files' bytes, run in turn in each round, the paired ratio; and its peak
# memory under /usr/bin/time -v. Exits 1 when a figure misses its goal (0.5 s, 3 times cat,
# 50 MB).
#
#   bash bench/results-figures.sh [build-dir] [rounds]
#
# The build folder (build/ by default) must hold quizpack.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/bench/figures.sh"
build=${1:-$root/build}
rounds=${2:-11}
quizpack=$build/quizpack
[ -x "$quizpack" ] || { echo "no $quizpack: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/class
mkdir "$folder"
# 10,000 finished attempts of one quiz, as the student's program writes them.
LC_ALL=C awk -v folder="$folder" 'BEGIN {
  srand(23)
  quiz = "3f2a9c1e0b7d4c5a3f2a9c1e0b7d4c5a3f2a9c1e0b7d4c5a3f2a9c1e0b7d4c5a"
  for (n = 0; n < 10000; ++n) {
    file = sprintf("%s/2027-01-04_10-%02d-%02d_PC%d_%016x.attempt.json", folder, n % 60, n % 60, n, n)
    right = 0; answers = ""
    for (q = 1; q <= 8; ++q) {
      good = rand() < 0.6
      right += good
      wrong = 1 + int(rand() * 3)
      wrong += wrong >= 2
      answers = answers sprintf("%s\t\t{\n\t\t\t\"question\": %d,\n\t\t\t\"chosen\": %d,\n\t\t\t\"right\": %s,\n\t\t\t\"seconds\": %d\n\t\t}", (q > 1 ? ",\n" : ""), q, good ? 2 : wrong, good ? "true" : "false", 5 + int(rand() * 60))
    }
    grade = right >= 7 ? "Excellent" : right >= 5 ? "Good" : "Poor"
    printf "{\n\t\"format\": \"quiz-attempt\",\n\t\"version\": 1,\n\t\"quiz\": \"%s\",\n\t\"student\": \"Ученик %05d\",\n\t\"computer\": \"PC%d\",\n\t\"account\": \"pupil\",\n\t\"started\": \"2027-01-04T09:%02d:00+03:00\",\n\t\"ended\": \"2027-01-04T10:%02d:00+03:00\",\n\t\"finished\": true,\n\t\"answers\": [\n%s\n\t],\n\t\"right\": %d,\n\t\"grade\": \"%s\"\n}\n", quiz, n, n, n % 60, n % 60, answers, right, grade > file
    close(file)
  }
}'
bytes=$(cat "$folder"/* | wc -c)
echo "== $(ls "$folder" | wc -l) attempt files, $bytes bytes, in $folder"
"$quizpack" results "$folder" | sed -n '1p;/set apart/p'

now() { date +%s%N; }
# One round: quizpack results, then cat, each warm, in seconds.
round() {
  local start middle end
  start=$(now)
  "$quizpack" results "$folder" >/dev/null
  middle=$(now)
  cat "$folder"/* >/dev/null
  end=$(now)
  LC_ALL=C awk -v a="$start" -v b="$middle" -v c="$end" 'BEGIN { printf "%.6f %.6f\n", (b - a) / 1e9, (c - b) / 1e9 }'
}
round >/dev/null
samples=$work/samples
for _ in $(seq "$rounds"); do round; done >"$samples"

results=$(bench_column 1 <"$samples" | bench_median)
cat_time=$(bench_column 2 <"$samples" | bench_median)
read -r ratio low high < <(bench_paired_ratio 1 2 <"$samples")
peak_kb=$(/usr/bin/time -v "$quizpack" results "$folder" 2>&1 >/dev/null \
  | sed -n 's/.*Maximum resident set size (kbytes): //p')
peak_mb=$(LC_ALL=C awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }')

failed=0
report() { # label value op bound
  if LC_ALL=C awk -v v="$2" -v b="$4" 'BEGIN { exit !(v <= b) }'; then verdict=ok; else
    verdict=MISSED; failed=1; fi
  printf '%-46s %10s   (goal %s %s: %s)\n' "$1" "$2" "$3" "$4" "$verdict"
}
echo
echo "== Medians of $rounds warm rounds"
printf '%-46s %10.3f s\n' "quizpack results" "$results"
printf '%-46s %10.3f s\n' "cat of the same files" "$cat_time"
echo
report "quizpack results, s" "$(LC_ALL=C printf '%.3f' "$results")" "<=" 0.5
report "quizpack results / cat, paired" "$(LC_ALL=C printf '%.2f' "$ratio")" "<=" 3
printf '%-46s %10s\n' "  its quartiles" "$(LC_ALL=C printf '%.2f-%.2f' "$low" "$high")"
report "peak memory, MB" "$peak_mb" "<=" 50
exit "$failed"
