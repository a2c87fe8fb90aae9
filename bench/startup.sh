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
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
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

# A display number nobody holds, and a bounded wait for the server to answer.
display=
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
if [ -n "$display" ] && command -v Xvfb >/dev/null; then
  Xvfb "$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  ready=no
  for _ in $(seq 100); do
    if timeout 2 xdpyinfo -display "$display" >/dev/null 2>&1; then ready=yes; break; fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$ready" = yes ]; then
    load
    env -u QT_QPA_PLATFORM DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      "$driver" "Xvfb ($display, 1280x1024x24, no window manager)" "$runs" "$work" "${programs[@]}"
  else
    echo "== Xvfb: the server did not come up within 10 s; skipped"
    cat "$work/xvfb.log"
  fi
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
else
  echo "== Xvfb: not installed or no free display; skipped"
fi

load
env -u DISPLAY QT_QPA_PLATFORM=offscreen \
  "$driver" "offscreen (QT_QPA_PLATFORM=offscreen)" "$runs" "$work" "${programs[@]}"
load
exit 0
