#!/usr/bin/env bash
# The student program with the teacher's results on against the same quiz without them, under an
# Xvfb of its own: from the last click of a pass to the face on the screen (face_after_click, the
# pass answered with the X server's test input), alternating, and the median of the paired
# ratios (goal: at most 1.05). With another build folder, then the first frame of a quiz without
# results of this build against that one's (startup_driver), to show that the results add nothing
# to it. Always exits 0.
# Usage: bench/results-face.sh [build folder (default build)] [rounds (default 20)] [other build]
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/bench/figures.sh"
absolute() { (cd "$1" 2>/dev/null && pwd); }
if ! build=$(absolute "${1:-$root/build}"); then
  echo "results-face.sh: no build folder ${1:-$root/build}"
  exit 0
fi
runs=${2:-20}
other=
if [ -n "${3:-}" ] && ! other=$(absolute "$3"); then
  echo "results-face.sh: no build folder $3"
  exit 0
fi
for program in "$build/quiz" "$build/bench/face_after_click" "$build/bench/bench_quiz_file" \
  "$build/bench/startup_driver" ${other:+"$other/quiz"}; do
  if [ ! -x "$program" ]; then
    echo "results-face.sh: $program is missing; build the targets quiz face_after_click" \
      "bench_quiz_file startup_driver"
    exit 0
  fi
done
work=$(mktemp -d /tmp/quiz-results-face.XXXXXX)
cleanup() {
  bench_stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/plain" "$work/results-on/results"
"$build/bench/bench_quiz_file" "$work/plain/test" || exit 0
cp "$work/plain/test" "$work/results-on/test"
echo "results = results" >"$work/results-on/test.settings"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
if ! bench_start_xvfb -screen 0 1280x1024x24 -dpi 96 -nolisten tcp; then
  echo "results-face.sh: Xvfb is not installed or did not come up; skipped"
  exit 0
fi
export QT_QPA_PLATFORM=xcb
echo "quiz: $build/quiz   rounds: $runs   Xvfb $DISPLAY, no window manager"
echo "  load average: $(uptime | sed 's/.*load average: //')"
rows=$work/rows
"$build/bench/face_after_click" "$build/quiz" "$runs" "$work/results-on" "$work/plain" >"$rows"
if [ "$(tail -n +2 "$rows" | wc -l)" -gt 0 ]; then
  tail -n +2 "$rows" >"$rows.data"
  read -r ratio low high < <(bench_paired_ratio 1 2 <"$rows.data")
  LC_ALL=C printf '  %-38s %12s %12s\n' median "results on" "results off"
  LC_ALL=C printf '  %-38s %12.2f %12.2f\n' "last click to the face painted (ms)" \
    "$(bench_column 1 <"$rows.data" | bench_median)" "$(bench_column 2 <"$rows.data" | bench_median)"
  LC_ALL=C printf '  results on / off: %.3f (quartiles %.3f-%.3f), %d pairs\n' "$ratio" "$low" \
    "$high" "$(wc -l <"$rows.data")"
  echo "  attempts delivered: $(ls "$work/results-on/results" | wc -l)"
else
  echo "  no complete round"
fi
if [ -n "$other" ]; then
  "$build/bench/startup_driver" "Xvfb" "$runs" "$work/plain" "quiz=$build/quiz" \
    "quiz-other=$other/quiz" >"$work/startup" 2>/dev/null
  tail -n +2 "$work/startup" >"$work/startup.data"
  if [ -s "$work/startup.data" ]; then
    read -r ratio low high < <(bench_paired_ratio 1 3 <"$work/startup.data")
    LC_ALL=C printf '  first frame without results (ms): %.1f this build, %.1f %s\n' \
      "$(bench_column 1 <"$work/startup.data" | bench_median)" \
      "$(bench_column 3 <"$work/startup.data" | bench_median)" "$other"
    LC_ALL=C printf '  this build / the other: %.3f (quartiles %.3f-%.3f)\n' "$ratio" "$low" "$high"
  fi
fi
exit 0
