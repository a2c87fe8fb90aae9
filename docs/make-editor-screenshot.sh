#!/usr/bin/env bash
# Takes the documents' screenshot of the quiz editor: quizedit on examples/test.txt, question 3
# chosen, under a private Xvfb, in the language of the locale given (ru_RU.UTF-8 by default, from
# the build's test locales). Needs xvfb, xdotool, imagemagick and a build in build/.
# Usage: docs/make-editor-screenshot.sh [OUTPUT.png] [LOCALE]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUIZ_BUILD:-$root/build}
output=$(realpath -m "${1:-$root/docs/editor-ru.png}")
locale=${2:-ru_RU.UTF-8}
work=$(mktemp -d)
trap 'kill "${editor_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$root/examples/test.txt" "$work/test.txt"

Xvfb -displayfd 3 -screen 0 1400x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

# A state folder of its own, so that no recovery copy of the user's is offered.
(cd "$work" && LOCPATH="$build/test-locales" LANG=$locale LC_ALL=$locale \
  XDG_STATE_HOME="$work/state" exec "$build/quizedit" test.txt) >/dev/null 2>&1 &
editor_pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name "test.txt" 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "make-editor-screenshot: the editor never showed" >&2; exit 1; }
sleep 0.5
xdotool key --window "$window" ctrl+Next ctrl+Next
sleep 0.5
import -window "$window" "$output"
echo "make-editor-screenshot: $output"
