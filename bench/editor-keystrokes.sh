#!/bin/bash
# The editor's keystroke-to-repaint figures under an Xvfb of its own, then its peak memory beside
# the student program's: bash bench/editor-keystrokes.sh [BUILD] [COUNT]
set -euo pipefail
build=$(realpath "${1:-build}")
count=${2:-300}
here=$(cd "$(dirname "$0")/.." && pwd)
display=:$((80 + RANDOM % 100))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb
"$build/bench/editor_keystrokes" "$here/examples/test.txt" "$count"
# Peak resident memory: the editor with the sample open and the student program on it, each
# closed by itself after a second.
peak() { /usr/bin/time -f %M timeout -s TERM 2 "$@" 2>&1 >/dev/null | tail -1; }
editor_kib=$(cd "$here/examples" && peak "$build/quizedit" test.txt || true)
quiz_kib=$(cd "$here/examples" && peak "$build/quiz" || true)
echo "peak memory: editor ${editor_kib} KiB, student program ${quiz_kib} KiB"
