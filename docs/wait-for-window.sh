# shellcheck shell=bash
# Sourced by the screenshot scripts: waits up to 15 s for an X window whose caption matches NAME
# and whose size lies in the bounds given (the lower ones included), and prints its id.
# Usage: wait_for_window NAME MIN_WIDTH MAX_WIDTH MIN_HEIGHT MAX_HEIGHT
wait_for_window() {
  local name=$1 w
  for _ in $(seq 150); do
    for w in $(xdotool search --name "$name" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if [ "$WIDTH" -ge "$2" ] && [ "$WIDTH" -lt "$3" ] && [ "$HEIGHT" -ge "$4" ] \
        && [ "$HEIGHT" -lt "$5" ]; then
        echo "$w"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}
