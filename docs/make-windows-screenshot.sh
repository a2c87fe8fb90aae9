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
work=$(mktemp -d)
trap 'quiz_wine_stop; rm -rf "$work"' EXIT
quiz_wine_start "$build"
cp "$root/examples/test" "$work/test"
cp "$build/quiz.exe" "$work/quiz.exe"
(cd "$work" && LANG=$locale LC_ALL=$locale exec wine quiz.exe) >/dev/null 2>&1 &
# The form: the window a little larger than the test window's client area (Wine draws the frame
# inside its X window, there being no window manager), whatever its caption.
find_form() {
  local w
  for w in $(xdotool search --name "" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$WIDTH" -ge 688 ] && [ "$WIDTH" -lt 720 ] && [ "$HEIGHT" -ge 446 ] && [ "$HEIGHT" -lt 500 ] \
      && { echo "$w"; return 0; }
  done
  return 1
}
for _ in $(seq 100); do
  id=$(find_form) && break
  sleep 0.1
done
[ -n "${id:-}" ] || { echo "make-windows-screenshot: no test window appeared" >&2; exit 1; }
echo "make-windows-screenshot: caption \"$(xdotool getwindowname "$id")\""
sleep 1
eval "$(xdotool getwindowgeometry --shell "$id")"
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$output"
echo "make-windows-screenshot: $output ($locale)"
