#!/usr/bin/env bash
# Start-up to the first painted frame and peak memory of quiz against two yardsticks, side by
# side, first under Xvfb and then on Qt's offscreen platform: minimal_window (one window, one
# label) and same_frame_floor (a plain Qt Widgets program that draws quiz's first frame). Prints
# the medians and the paired ratios; always exits 0.
# Usage: bench/startup.sh [build folder (default build)] [rounds (default 20)] [other build folder]
# With another build folder its quiz is measured as a third yardstick ("quiz-other"): the paired
# ratio of one build to the other.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/bench/figures.sh"
build=${1:-$root/build}
runs=${2:-20}
other=${3:-}
# The driver starts each program in the quiz file's folder: every path must be absolute.
absolute() { (cd "$1" 2>/dev/null && pwd); }
if ! build=$(absolute "$build"); then
  echo "startup.sh: no build folder ${1:-$root/build}"
  exit 0
fi
if [ -n "$other" ] && ! other=$(absolute "$other"); then
  echo "startup.sh: no build folder $3"
  exit 0
fi
driver=$build/bench/startup_driver
for program in "$build/quiz" "$build/bench/minimal_window" "$build/bench/same_frame_floor" \
  "$build/bench/bench_quiz_file" "$driver" ${other:+"$other/quiz"}; do
  if [ ! -x "$program" ]; then
    echo "startup.sh: $program is missing; build the targets quiz minimal_window same_frame_floor" \
      "bench_quiz_file startup_driver"
    exit 0
  fi
done

work=$(mktemp -d /tmp/quiz-startup.XXXXXX)
cleanup() {
  bench_stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

if ! "$build/bench/bench_quiz_file" "$work/test"; then
  echo "startup.sh: could not write the quiz file"
  exit 0
fi
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The floor draws in the families quiz maps its face names to, so it pays for no mapping itself.
if command -v fc-match >/dev/null; then
  FLOOR_SERIF_FAMILY=$(fc-match -f '%{family[0]}' 'Times New Roman')
  FLOOR_SANS_FAMILY=$(fc-match -f '%{family[0]}' 'MS Sans Serif')
  FLOOR_CREDIT_FAMILY=$(fc-match -f '%{family[0]}' 'Calibri')
  export FLOOR_SERIF_FAMILY FLOOR_SANS_FAMILY FLOOR_CREDIT_FAMILY
fi
programs=("quiz=$build/quiz" "minimal_window=$build/bench/minimal_window"
  "same_frame_floor=$build/bench/same_frame_floor")
if [ -n "$other" ]; then programs+=("quiz-other=$other/quiz"); fi
echo "quiz: $build/quiz   rounds: $runs${other:+   other quiz: $other/quiz}"
echo "floor faces: ${FLOOR_SERIF_FAMILY:-?} / ${FLOOR_SANS_FAMILY:-?} / ${FLOOR_CREDIT_FAMILY:-?}"
load() { echo "  load average: $(uptime | sed 's/.*load average: //')"; }

# measure ENVIRONMENT: the driver's rounds in the environment set up around it, then the medians
# of each program's figures and the paired ratios of quiz to each of the others.
measure() {
  local samples=$work/samples rows=$work/rows names p
  "$driver" "$1" "$runs" "$work" "${programs[@]}" >"$samples"
  read -r -a names <"$samples" || return 0
  tail -n +2 "$samples" >"$rows"
  [ -s "$rows" ] || return 0
  local LC_ALL=C
  printf '  %-30s' median
  printf ' %18s' "${names[@]}"
  printf '\n  %-30s' "start-up to first frame (ms)"
  for p in "${!names[@]}"; do printf ' %18.1f' "$(bench_column $((2 * p + 1)) <"$rows" | bench_median)"; done
  printf '\n  %-30s' "peak memory, max RSS (KiB)"
  for p in "${!names[@]}"; do printf ' %18.0f' "$(bench_column $((2 * p + 2)) <"$rows" | bench_median)"; done
  printf '\n'
  local time time_low time_high memory memory_low memory_high
  for ((p = 1; p < ${#names[@]}; ++p)); do
    read -r time time_low time_high < <(bench_paired_ratio 1 $((2 * p + 1)) <"$rows")
    read -r memory memory_low memory_high < <(bench_paired_ratio 2 $((2 * p + 2)) <"$rows")
    printf '  %-36s time %.3f (quartiles %.3f-%.3f)   memory %.3f (quartiles %.3f-%.3f)\n' \
      "${names[0]} / ${names[p]}" "$time" "$time_low" "$time_high" "$memory" "$memory_low" "$memory_high"
  done
  echo "  (ratio: median over the rounds of that round's two runs)"
}

# A display of its own, on a number no one else holds.
if bench_start_xvfb -screen 0 1280x1024x24 -dpi 96 -nolisten tcp; then
  load
  QT_QPA_PLATFORM=xcb measure "Xvfb ($DISPLAY, 1280x1024x24, no window manager)"
  bench_stop_xvfb
  unset DISPLAY
else
  echo "== Xvfb: not installed, or the server did not come up within 10 s; skipped"
fi

load
(unset DISPLAY; QT_QPA_PLATFORM=offscreen measure "offscreen (QT_QPA_PLATFORM=offscreen)")
load
exit 0
