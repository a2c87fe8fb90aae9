#!/usr/bin/env bash
# Start-up of quiz.exe under Wine against bare_window.exe (one plain window of the same size and
# frame), each launched by wine until its first painted frame, alternating, under the Xvfb and the
# Wine prefix of the Windows test run (scripts/wine-env); then the size of each exe and what it
# imports. Prints the medians and the median of the paired ratios; always exits 0.
# Usage: bench/windows-startup.sh [build folder (default build-windows)] [runs each (default 20)]
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
runs=${2:-20}
quiz=$build/quiz.exe
bare=$build/bench/bare_window.exe
for program in "$quiz" "$bare"; do
  if [ ! -f "$program" ]; then
    echo "windows-startup.sh: $program is missing; run scripts/test-windows first"
    exit 0
  fi
done
source "$root/scripts/wine-env"
source "$root/bench/figures.sh"
work=$(mktemp -d /tmp/quiz-windows-startup.XXXXXX)
trap 'quiz_wine_stop; rm -rf "$work"' EXIT
quiz_wine_start "$build"
cp "$root/examples/test" "$work/test"
cd "$work"

now_ns() { date +%s%N; }
# Milliseconds from launch to the program's "first-frame" line; empty when none came within 20 s.
run_once() {
  local started line
  started=$(now_ns)
  line=$(QUIZ_REPORT_FIRST_FRAME=1 QUIZ_QUIT_AFTER_FIRST_FRAME=1 timeout 20 wine "$1" 2>&1 >/dev/null |
    { grep -m1 '^first-frame' >/dev/null && now_ns; cat >/dev/null; })
  [ -n "$line" ] && echo $(((line - started) / 1000)) | LC_ALL=C awk '{ printf "%.1f", $1 / 1000 }'
}

for _ in 1 2; do run_once "$quiz" >/dev/null; run_once "$bare" >/dev/null; done
: >"$work/pairs"
for i in $(seq "$runs"); do
  if [ $((i % 2)) -eq 1 ]; then q=$(run_once "$quiz"); b=$(run_once "$bare")
  else b=$(run_once "$bare"); q=$(run_once "$quiz"); fi
  [ -n "$q" ] && [ -n "$b" ] && echo "$q $b" >>"$work/pairs"
done
measured=$(wc -l <"$work/pairs")
echo "== Wine $(wine --version 2>/dev/null) on Xvfb ($DISPLAY), warm wineserver: $measured of $runs pairs measured, alternating, after 2 warm-up runs each"
if [ "$measured" -gt 0 ]; then
  quiz_ms=$(bench_column 1 <"$work/pairs" | bench_median)
  bare_ms=$(bench_column 2 <"$work/pairs" | bench_median)
  read -r ratio _ <<<"$(bench_paired_ratio 1 2 <"$work/pairs")"
  LC_ALL=C printf '  %-34s %10s %16s %8s\n' median quiz.exe bare_window.exe ratio
  LC_ALL=C printf '  %-34s %10.1f %16.1f %8.3f\n' "launch to first frame (ms)" "$quiz_ms" "$bare_ms" "$ratio"
  echo "  (ratio: median over the pairs of quiz.exe / bare_window.exe)"
fi
for program in "$quiz" "$bare"; do
  imports=$(LC_ALL=C x86_64-w64-mingw32-objdump -p "$program" 2>/dev/null | LC_ALL=C awk '/DLL Name/ { printf "%s ", $3 }')
  LC_ALL=C printf '  %-16s %9d bytes (%d KiB), imports: %s\n' "$(basename "$program")" \
    "$(stat -c %s "$program")" $(($(stat -c %s "$program") / 1024)) "$imports"
done
exit 0
