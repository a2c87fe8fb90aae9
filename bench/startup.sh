#!/usr/bin/env bash
# Start-up to the first painted frame and peak memory of quiz against minimal_window, side by side,
# first under Xvfb and then on Qt's offscreen platform. Prints the medians and the ratios; always
# exits 0. Usage: bench/startup.sh [build folder (default build)] [runs each (default 20)]
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
runs=${2:-20}
driver=$build/bench/startup_driver
for program in "$build/quiz" "$build/bench/minimal_window" "$build/bench/bench_quiz_file" "$driver"; do
  if [ ! -x "$program" ]; then
    echo "startup.sh: $program is missing; build the targets quiz minimal_window bench_quiz_file startup_driver"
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
echo "quiz: $build/quiz   minimal: $build/bench/minimal_window   runs: $runs each"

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
    env -u QT_QPA_PLATFORM DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      "$driver" "Xvfb ($display, 1280x1024x24, no window manager)" "$runs" "$work" \
      "$build/quiz" "$build/bench/minimal_window"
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

env -u DISPLAY QT_QPA_PLATFORM=offscreen \
  "$driver" "offscreen (QT_QPA_PLATFORM=offscreen)" "$runs" "$work" \
  "$build/quiz" "$build/bench/minimal_window"
exit 0
