#!/usr/bin/env bash
# Takes the screenshot of the quiz editor on Windows: quizedit.exe under Wine, in Russian, on
# examples/test.txt with question 3 chosen, in the Wine prefix and Xvfb of the Windows test run
# (scripts/wine-env, whose locale is ru_RU.UTF-8).
# Usage: docs/make-windows-editor-screenshot.sh [BUILD_FOLDER] [OUTPUT.png]
# Needs a Windows build (scripts/build-windows or scripts/test-windows), xdotool and imagemagick.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
output=$(realpath -m "${2:-$root/docs/editor-windows-ru.png}")
[ -f "$build/quizedit.exe" ] || { echo "make-windows-editor-screenshot: no $build/quizedit.exe" >&2; exit 1; }
source "$root/scripts/wine-env"
source "$root/docs/wait-for-window.sh"
work=$(mktemp -d)
trap 'quiz_wine_stop; rm -rf "$work"' EXIT
quiz_wine_start "$build"
# No recovery copy left in the test prefix by another run may be offered over the picture.
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/quizedit
cp "$root/examples/test.txt" "$work/test.txt"
cp "$build/quizedit.exe" "$build/quiz.exe" "$work/"
(cd "$work" && exec wine quizedit.exe test.txt) >/dev/null 2>&1 &

# The editor's window: the one as wide as the editor whose caption names the quiz file (Wine
# draws the frame inside its X window, there being no window manager).
window=$(wait_for_window "test.txt" 1000 100000 1 100000) \
  || { echo "make-windows-editor-screenshot: the editor never showed" >&2; exit 1; }
echo "make-windows-editor-screenshot: caption \"$(xdotool getwindowname "$window")\""
sleep 1
# Wine places a new window a little right of the screen's corner, and the editor is nearly as
# wide as the screen: its right edge would be cut off. Wine takes input from the X server's own
# queue, not from events sent to a window, and moves a window of its own only itself: the
# caption is dragged to the corner as a person would, which gives the window the focus too.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 300)) $((Y + 10)) mousedown 1
for step in 1 2 3 4 5; do
  sleep 0.1
  xdotool mousemove $((300 + X * (5 - step) / 5)) $((10 + Y * (5 - step) / 5))
done
sleep 0.2
xdotool mouseup 1
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "make-windows-editor-screenshot: window ${WIDTH}x${HEIGHT} at $X,$Y"
# Ctrl+PageDown twice goes to question 3.
xdotool key ctrl+Next
sleep 0.3
xdotool key ctrl+Next
# The pointer out of the way, so that nothing shows hovered.
xdotool mousemove $((X + WIDTH + 5)) $((Y + HEIGHT + 5))
sleep 1
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$output"
echo "make-windows-editor-screenshot: $output"
