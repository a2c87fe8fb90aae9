#!/usr/bin/env bash
# Sourced by every bench script: the one way the figures are computed (quantiles, medians and
# the ratios of paired runs, all through bench_quantiles), and an Xvfb on a display that no one
# else holds, for the scripts that need a display of their own. The programs the scripts run
# print their raw samples; every median and ratio printed is worked out here.

# bench_quantiles FRACTION...: the quantiles of the numbers on standard input (one a line, in
# any order), on one line in the order asked. Linear between the two nearest ranks, so the median
# of an even count is the mean of the middle two; 0 for no numbers at all.
bench_quantiles() {
  LC_ALL=C sort -g | LC_ALL=C awk -v fractions="$*" '
    { value[++count] = $1 }
    END {
      asked = split(fractions, fraction, " ")
      for (i = 1; i <= asked; ++i) {
        if (count == 0) { result = 0 }
        else {
          at = fraction[i] * (count - 1) + 1
          below = int(at)
          above = below < count ? below + 1 : count
          result = value[below] + (value[above] - value[below]) * (at - below)
        }
        printf "%s%.10g", (i > 1 ? " " : ""), result
      }
      printf "\n"
    }'
}

# bench_median: the median of the numbers on standard input.
bench_median() { bench_quantiles 0.5; }

# bench_column N: column N of each line of standard input.
bench_column() { LC_ALL=C awk -v column="$1" '{ print $column }'; }

# bench_ratios A B: for each line of standard input, column A over column B: the ratio of two
# runs made in the same round.
bench_ratios() { LC_ALL=C awk -v a="$1" -v b="$2" '{ print $a / $b }'; }

# bench_ratio A B: A over B, two figures already taken (of medians, or of the fastest runs).
bench_ratio() { LC_ALL=C awk -v a="$1" -v b="$2" 'BEGIN { printf "%.10g\n", a / b }'; }

# bench_paired_ratio A B <rows: the median of the rounds' ratios of column A to column B, then
# their lower and upper quartiles.
bench_paired_ratio() { bench_ratios "$1" "$2" | bench_quantiles 0.5 0.25 0.75; }

# bench_start_xvfb XVFB-ARGUMENTS...: starts Xvfb on a display that it finds free itself
# (-displayfd: the server picks a number whose lock it can take and writes it once it accepts
# connections), exports DISPLAY, and sets BENCH_XVFB_PID. Returns 1 when Xvfb is missing or did
# not come up within 10 s.
bench_start_xvfb() {
  BENCH_XVFB_PID=
  command -v Xvfb >/dev/null || return 1
  local display_file waited=0
  display_file=$(mktemp "${TMPDIR:-/tmp}/quiz-bench-display.XXXXXX")
  Xvfb -displayfd 3 "$@" 3>"$display_file" </dev/null >/dev/null 2>&1 &
  BENCH_XVFB_PID=$!
  until [ -s "$display_file" ]; do
    if ! kill -0 "$BENCH_XVFB_PID" 2>/dev/null || [ "$waited" -ge 100 ]; then
      bench_stop_xvfb
      rm -f "$display_file"
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  export DISPLAY=":$(head -n1 "$display_file")"
  rm -f "$display_file"
}

# bench_stop_xvfb: stops the Xvfb that bench_start_xvfb started, if any.
bench_stop_xvfb() {
  if [ -n "${BENCH_XVFB_PID:-}" ]; then
    kill "$BENCH_XVFB_PID" 2>/dev/null
    wait "$BENCH_XVFB_PID" 2>/dev/null
  fi
  BENCH_XVFB_PID=
  return 0
}
