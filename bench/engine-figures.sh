#!/usr/bin/env bash
# Runs the engine benchmark and prints the figures quoted in docs/performance.md: DecodeLine
# against memcpy on 1 MiB lines, the time of a 64 MiB line against an 8 MiB one, and the read
# calls of the 64 MiB read under strace. Exits 1 when a figure misses its bound.
#
#   bash bench/engine-figures.sh [build-dir]
#
# Without a build folder that already holds bench/engine_benchmark, a Release build of the engine
# alone is made in build-bench/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/bench/figures.sh"
build=${1:-$root/build-bench}
bench=$build/bench/engine_benchmark
if [ ! -x "$bench" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUIZ_WITH_GUI=OFF -DQUIZ_BUILD_TESTS=OFF
  cmake --build "$build" --target engine_benchmark -j "$(nproc)"
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
[ "$build_type" = Release ] || echo "warning: $build is a '$build_type' build; the figures hold for Release"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
json=$work/figures.json

echo "== $bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true"
"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_out="$json" --benchmark_out_format=json

# fastest NAME: the real time in seconds of the fastest of the repetitions of benchmark NAME.
# Other programs on the machine only ever slow a repetition down, so the fastest is the steadiest
# figure. (The "bytes_per_second" printed on a _min line is the lowest rate, not the fastest's.)
fastest() {
  awk -v want="$1_min" '
    $1 == "\"name\":" { name = $2; gsub(/[",]/, "", name) }
    name != want { next }
    $1 == "\"real_time\":" { time = $2; gsub(/,/, "", time) }
    $1 == "\"time_unit\":" {
      unit = $2; gsub(/[",]/, "", unit)
      scale = unit == "ns" ? 1e-9 : unit == "us" ? 1e-6 : unit == "ms" ? 1e-3 : 1
      printf "%.9g\n", time * scale
      exit
    }
  ' "$json"
}
# rate SECONDS BYTES: MiB per second.
rate() { awk -v s="$1" -v b="$2" 'BEGIN { printf "%.0f MiB/s", b / s / 1048576 }'; }
ratio() { LC_ALL=C printf '%.3f' "$(bench_ratio "$1" "$2")"; }
holds() { awk -v value="$1" -v op="$2" -v bound="$3" \
  'BEGIN { exit !((op == ">=") ? value >= bound : value <= bound) }'; }

failed=0
report() { # label value op bound
  if holds "$2" "$3" "$4"; then verdict=ok; else verdict=MISSED; failed=1; fi
  printf '%-44s %8s   (must be %s %s: %s)\n' "$1" "$2" "$3" "$4" "$verdict"
}

decode=$(fastest DecodeLine/1048576)
memcpy=$(fastest Memcpy/1048576)
line8=$(fastest ReadOneLongLine/8388608)
line64=$(fastest ReadOneLongLine/67108864)
echo
echo "== Fastest of 5 repetitions"
printf '%-30s %12.6f ms  %s\n' "DecodeLine, 1 MiB line" "$(awk -v s="$decode" 'BEGIN { print s * 1e3 }')" "$(rate "$decode" 1048576)"
printf '%-30s %12.6f ms  %s\n' "memcpy, 1 MiB" "$(awk -v s="$memcpy" 'BEGIN { print s * 1e3 }')" "$(rate "$memcpy" 1048576)"
printf '%-30s %12.6f ms  %s\n' "ReadOneLongLine, 8 MiB" "$(awk -v s="$line8" 'BEGIN { print s * 1e3 }')" "$(rate "$line8" 8388608)"
printf '%-30s %12.6f ms  %s\n' "ReadOneLongLine, 64 MiB" "$(awk -v s="$line64" 'BEGIN { print s * 1e3 }')" "$(rate "$line64" 67108864)"
echo
echo "== Ratios"
# Both handle the same 1 MiB, so the ratio of bytes per second is the inverse ratio of times.
report "DecodeLine / memcpy bytes per second, 1 MiB" "$(ratio "$memcpy" "$decode")" ">=" 0.25
report "ReadOneLongLine time, 64 MiB / 8 MiB" "$(ratio "$line64" "$line8")" "<=" 10.4

echo
if command -v strace >/dev/null; then
  trace=$work/strace.log
  echo "== strace -f -C -e trace=read -y on ReadOneLongLine/67108864"
  strace -f -C -e trace=read -e signal=none -y -s 0 -o "$trace" \
    "$bench" --benchmark_filter='^ReadOneLongLine/67108864$' >/dev/null 2>&1
  sed -n '/% time/,$p' "$trace"
  # Only the read calls on the 64 MiB file itself; the rest are the loader's and the runtime's.
  summary=$(grep -F 'line-67108864>' "$trace" | awk '
    {
      returned = $NF + 0
      asked = $(NF - 2); gsub(/\)/, "", asked); asked += 0
      calls++; bytes += returned
      if (smallest == "" || asked < smallest) smallest = asked
      if (returned < 4096) short++
    }
    END { printf "%d %d %.0f %d %d\n", calls, bytes, bytes / calls, smallest, short }')
  read -r calls bytes per_call smallest short <<<"$summary"
  echo "read calls on the 64 MiB file: $calls, $bytes bytes, $per_call bytes per call"
  echo "each asked for at least $smallest bytes; $short returned under 4 KiB (the file's last byte, once a pass)"
  report "bytes per read call, 64 MiB file" "$per_call" ">=" 4096
  report "smallest read asked for, bytes" "$smallest" ">=" 4096
else
  echo "strace is not installed: read calls not counted"
fi
exit "$failed"
