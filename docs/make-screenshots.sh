#!/usr/bin/env bash
# Takes the documents' screenshots from the real program: question 1 and each result face,
# played on examples/test under a private Xvfb with the pointer driven by xdotool.
# Needs: xvfb, xdotool, imagemagick (apt-get install xvfb xdotool imagemagick), and a build in build/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
quiz=${QUIZ_BINARY:-$root/build/quiz}
work=$(mktemp -d)
trap 'kill "${quiz_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$root/examples/test" "$work/test"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

# The right answer of each question, from the "+" markers of the plain source.
mapfile -t right < <(awk 'NR % 5 != 1 { if (substr($0, 1, 1) == "+") print (NR - 1) % 5 }' "$root/examples/test.txt")

# Window client origin and the places a student points at, in screen pixels.
ox=444 oy=208
strip() { xdotool mousemove $((ox + 340)) $((oy + 50 * $1 + 130 + 17)); }
press_button() { xdotool mousemove $((ox + 564)) $((oy + 416)) click 1; sleep 0.2; }
shot() { import -window root -crop 688x446+$ox+$oy +repage "$root/docs/$1.png"; }

play() { # $1: how many questions to answer right, the rest wrong
    (cd "$work" && exec "$quiz") >/dev/null 2>&1 &
    quiz_pid=$!
    for _ in $(seq 50); do xwininfo -name "Тест" >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 0.5
    for n in $(seq 0 7); do
        answer=${right[$n]}
        [ "$n" -ge "$1" ] && answer=$(( answer % 4 + 1 ))
        if [ "$n" -eq 0 ] && [ "$1" -eq 8 ]; then
            # The right answer chosen, and the pointer through the gap onto the next strip.
            strip "$answer"; xdotool click 1; sleep 0.2
            xdotool mousemove $((ox + 340)) $((oy + 50 * answer + 130 + 42)); sleep 0.2
            strip $(( answer % 4 + 1 )); sleep 0.2
            shot question
        fi
        strip "$answer"; xdotool click 1; sleep 0.1
        press_button
    done
    sleep 1.2 # the picture's hint shows after the pointer has rested on it
    shot "$2"
    kill "$quiz_pid"; wait "$quiz_pid" 2>/dev/null || true
}

play 8 result-excellent
play 5 result-good
play 2 result-poor
echo "wrote docs/question.png and docs/result-{excellent,good,poor}.png"
