#!/usr/bin/env bash
# The browser page's figures: the size of the HTML file quizpack web writes for the sample quiz
# (goal: at most 400 KB), and its load to first frame in headless Chromium against a plain page
# that draws the same first frame in JavaScript (bench/SameFramePage.html), paired, as a ratio
# (goal: at most 1.5). Needs a build whose quizpack carries the browser program (scripts/test).
# Usage: bench/web-startup.sh [build folder (default build)] [rounds (default 20)]; exits 0.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/bench/figures.sh"
build=${1:-$root/build}
rounds=${2:-20}
work=$(mktemp -d /tmp/quiz-web-startup.XXXXXX)
trap 'rm -rf "$work"' EXIT
if ! "$build/quizpack" web "$root/examples/test.txt" -o "$work/quiz.html" >/dev/null; then
  echo "web-startup.sh: $build/quizpack could not write the page"
  exit 0
fi
bytes=$(stat -c %s "$work/quiz.html")
echo "quizpack web examples/test.txt: $bytes bytes ($((bytes / 1024)) KiB, $((bytes / 1000)) KB; goal at most 400 KB)"
stat -c %s "$root/build-web/program/quiz.wasm" 2>/dev/null | xargs printf "  of it the program's WebAssembly, in Base64: %s bytes before\n"
(cd "$root" && node bench/web-startup.js "$work/quiz.html" "$root/bench/SameFramePage.html" "$rounds") \
  >"$work/pairs" || true
measured=$(wc -l <"$work/pairs")
[ "$measured" -gt 0 ] || exit 0
export LC_ALL=C
printf 'first frame, median of %d: quiz page %.1f ms, plain page %.1f ms\n' "$measured" \
  "$(bench_column 1 <"$work/pairs" | bench_median)" "$(bench_column 2 <"$work/pairs" | bench_median)"
read -r ratio ratio_low ratio_high <<<"$(bench_paired_ratio 1 2 <"$work/pairs")"
printf 'paired ratio quiz / plain: %.2f (quartiles %.2f-%.2f; goal at most 1.5)\n' "$ratio" \
  "$ratio_low" "$ratio_high"
exit 0
