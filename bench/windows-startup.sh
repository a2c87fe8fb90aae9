#!/usr/bin/env bash
# Start-up of quiz.exe under Wine against bare_window.exe (one plain window of the same size and
# frame), each launched by wine until its first painted frame, alternating, under the Xvfb and the
# Wine prefix of the Windows test run (scripts/wine-env); then the size of each exe and what it
# imports. Prints the medians and the median of the paired ratios; always exits 0.
# A third argument, another quiz.exe (or the build folder holding one, such as an older commit's
# build), joins each round, so that the two builds are compared pair by pair as well.
# Usage: bench/windows-startup.sh [build folder (default build-windows)] [runs each (default 20)]
#          [other quiz.exe or its build folder]
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
runs=${2:-20}
quiz=$build/quiz.exe
bare=$build/bench/bare_window.exe
other=
if [ -n "${3:-}" ]; then
  other=$3
  [ -d "$other" ] && other=$other/quiz.exe
  other=$(cd "$(dirname "$other")" 2>/dev/null && pwd)/$(basename "$other")
fi
for program in "$quiz" "$bare" ${other:+"$other"}; do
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

# Both quiz.exe read the same quiz, from the folder they are started in, each from its build.
run_other() { run_once "$other"; }

for _ in 1 2; do
  run_once "$quiz" >/dev/null; run_once "$bare" >/dev/null
  [ -n "$other" ] && run_other >/dev/null
done
: >"$work/pairs"
: >"$work/others"
for i in $(seq "$runs"); do
  o=
  if [ -z "$other" ]; then
    if [ $((i % 2)) -eq 1 ]; then q=$(run_once "$quiz"); b=$(run_once "$bare")
    else b=$(run_once "$bare"); q=$(run_once "$quiz"); fi
  else
    # Each of the three goes first, second and third in turn.
    case $((i % 3)) in
    1) q=$(run_once "$quiz"); b=$(run_once "$bare"); o=$(run_other) ;;
    2) b=$(run_once "$bare"); o=$(run_other); q=$(run_once "$quiz") ;;
    *) o=$(run_other); q=$(run_once "$quiz"); b=$(run_once "$bare") ;;
    esac
  fi
  [ -n "$q" ] && [ -n "$b" ] && echo "$q $b" >>"$work/pairs"
  [ -n "$o" ] && [ -n "$q" ] && echo "$q $o" >>"$work/others"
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
if [ -n "$other" ] && [ -s "$work/others" ]; then
  this_ms=$(bench_column 1 <"$work/others" | bench_median)
  other_ms=$(bench_column 2 <"$work/others" | bench_median)
  read -r paired low high <<<"$(bench_paired_ratio 1 2 <"$work/others")"
  echo "== against $other, in the same rounds: $(wc -l <"$work/others") of $runs pairs measured"
  LC_ALL=C printf '  %-34s %10s %16s %8s\n' median quiz.exe other ratio
  LC_ALL=C printf '  %-34s %10.1f %16.1f %8.3f\n' "launch to first frame (ms)" "$this_ms" \
    "$other_ms" "$paired"
  LC_ALL=C printf '  (ratio: median over the pairs of this build'"'"'s quiz.exe / the other; quartiles %.3f, %.3f)\n' \
    "$low" "$high"
fi
for program in "$quiz" "$bare" ${other:+"$other"}; do
  imports=$(LC_ALL=C x86_64-w64-mingw32-objdump -p "$program" 2>/dev/null | LC_ALL=C awk '/DLL Name/ { printf "%s ", $3 }')
  LC_ALL=C printf '  %-16s %9d bytes (%d KiB), imports: %s\n' "$(basename "$program")" \
    "$(stat -c %s "$program")" $(($(stat -c %s "$program") / 1024)) "$imports"
done
exit 0
