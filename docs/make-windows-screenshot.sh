#!/usr/bin/env bash
# Takes a screenshot of quiz.exe under Wine on the first question of examples/test, in the Wine
# prefix and Xvfb of the Windows test run (scripts/wine-env), under a locale of the caller's
# choice: en_US.UTF-8 gives the Western code page 1252, ka_GE.UTF-8 gives 65001.
# Usage: docs/make-windows-screenshot.sh BUILD_FOLDER LOCALE OUTPUT.png
# Needs a Windows build (scripts/test-windows), xdotool and imagemagick.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "$1" && pwd)
locale=$2
output=$(realpath -m "$3")
source "$root/scripts/wine-env"
source "$root/docs/wait-for-window.sh"
work=$(mktemp -d)
trap 'quiz_wine_stop; rm -rf "$work"' EXIT
quiz_wine_start "$build"
cp "$root/examples/test" "$work/test"
cp "$build/quiz.exe" "$work/quiz.exe"
(cd "$work" && LANG=$locale LC_ALL=$locale exec wine quiz.exe) >/dev/null 2>&1 &
# The form: the window a little larger than the test window's client area (Wine draws the frame
# inside its X window, there being no window manager), whatever its caption.
id=$(wait_for_window "" 688 720 446 500) \
  || { echo "make-windows-screenshot: no test window appeared" >&2; exit 1; }
echo "make-windows-screenshot: caption \"$(xdotool getwindowname "$id")\""
sleep 1
eval "$(xdotool getwindowgeometry --shell "$id")"
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$output"
echo "make-windows-screenshot: $output ($locale)"
