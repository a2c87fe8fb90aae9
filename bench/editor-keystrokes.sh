#!/bin/bash
# The editor's keystroke-to-repaint figures under an Xvfb of its own, then its peak memory beside
# the student program's: bash bench/editor-keystrokes.sh [BUILD] [COUNT]
set -euo pipefail
build=$(realpath "${1:-build}")
count=${2:-300}
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/figures.sh"
work=$(mktemp -d /tmp/quiz-editor-keystrokes.XXXXXX)
trap 'bench_stop_xvfb; rm -rf "$work"' EXIT
if ! bench_start_xvfb -screen 0 1600x1000x24 -nolisten tcp; then
  echo "editor-keystrokes.sh: Xvfb is not installed or did not come up within 10 s"
  exit 1
fi
export QT_QPA_PLATFORM=xcb
"$build/bench/editor_keystrokes" "$here/examples/test.txt" "$count" >"$work/times"
# figures KIND: the median and the 99th percentile of that kind's keystrokes, in milliseconds.
figures() { grep "^$1 " "$work/times" | bench_column 2 | bench_quantiles 0.5 0.99; }
read -r live_median live_99 < <(figures live)
read -r off_median off_99 < <(figures off)
export LC_ALL=C
echo "keystrokes: $(grep -c '^live ' "$work/times") each"
printf 'preview live: median %.2f ms, 99th percentile %.2f ms\n' "$live_median" "$live_99"
printf 'preview off:  median %.2f ms, 99th percentile %.2f ms\n' "$off_median" "$off_99"
printf 'ratio live/off: median %.2f, 99th percentile %.2f\n' \
  "$(bench_ratio "$live_median" "$off_median")" "$(bench_ratio "$live_99" "$off_99")"
unset LC_ALL
# Peak resident memory: the editor with the sample open and the student program on it, each
# closed by itself after a second.
peak() { /usr/bin/time -f %M timeout -s TERM 2 "$@" 2>&1 >/dev/null | tail -1; }
editor_kib=$(cd "$here/examples" && peak "$build/quizedit" test.txt || true)
quiz_kib=$(cd "$here/examples" && peak "$build/quiz" || true)
echo "peak memory: editor ${editor_kib} KiB, student program ${quiz_kib} KiB"
