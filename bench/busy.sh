#!/usr/bin/env bash
# The layout on a busy machine: keeps every core busy with stress-ng (four
# CPU workers per core unless WORKERS says otherwise) while it measures,
# side by side in one run,
#
# - velmor-layout's layout time (the figure of its summary line) at the
#   default thread count against --threads 1, for both plug-ins, on
#   generated Delaunay triangulations (GraphML), the median of REPS runs of
#   each, the two alternating;
# - the production sweep loop against the plain loop at the default thread
#   count (bench-sweeps), the median of REPS repetitions.
#
#   bench/busy.sh [NODES ...]                    # default 10000 100000 1000000
#   WORKERS=0 bench/busy.sh 10000                 # the same on the machine as it is
#
# Environment: BUILD (default build/release), WORK (where the graphs go,
# default build/busy), REPS (default 3), WORKERS.
set -euo pipefail
cd "$(dirname "$0")/.."

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000)
build=${BUILD:-build/release}
work=${WORK:-build/busy}
reps=${REPS:-3}
cores=$(nproc)
workers=${WORKERS:-$((4 * cores))}
mkdir -p "$work"

graph_of() { # NODES -> path of the generated triangulation, made once
  local path="$work/delaunay-$1.graphml"
  [ -s "$path" ] || "$build/bench/make-graph" delaunay "$1" "$path"
  echo "$path"
}
for n in "${sizes[@]}"; do graph_of "$n" > /dev/null; done

stress_pid=
stop_stress() { [ -z "$stress_pid" ] || { kill "$stress_pid" 2> /dev/null; wait "$stress_pid"; } || true; }
trap stop_stress EXIT
if [ "$workers" -gt 0 ]; then
  stress-ng --cpu "$workers" --quiet &
  stress_pid=$!
  sleep 2
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The layout seconds of one run: ALGORITHM INPUT [OPTIONS ...]
layout_seconds() {
  local algorithm=$1 input=$2
  shift 2
  "$build/tools/velmor-layout" "$input" -a "$algorithm" -o "$work/laid-out.graphml" "$@" 2>&1 |
    sed -n 's/.* in \([0-9.e+-]*\) s$/\1/p'
}

echo "load: $workers stress-ng CPU workers on $cores cores; $reps runs of each"
printf '\n| plug-in | nodes | default threads (%s) | --threads 1 | ratio |\n|---|---|---|---|---|\n' \
  "$cores"
for algorithm in "Barycenter" "Barycenter (exact)"; do
  for n in "${sizes[@]}"; do
    input=$(graph_of "$n")
    many=() one=()
    for ((r = 0; r < reps; ++r)); do
      many+=("$(layout_seconds "$algorithm" "$input")")
      one+=("$(layout_seconds "$algorithm" "$input" --threads 1)")
    done
    m=$(printf '%s\n' "${many[@]}" | median)
    o=$(printf '%s\n' "${one[@]}" | median)
    # The tool prints long runs' seconds as 1.59e+03, which awk reads and bc
    # does not.
    printf '| %s | %s | %s s | %s s | %.2f |\n' "$algorithm" "$n" "$m" "$o" \
      "$(awk -v m="$m" -v o="$o" 'BEGIN { print m / o }')"
  done
done

# Names as bench-sweeps registers them: 10000 -> 10k, 1000000 -> 1M.
names=()
for n in "${sizes[@]}"; do
  if [ "$n" -ge 1000000 ]; then names+=("$((n / 1000000))M"); else names+=("$((n / 1000))k"); fi
done
filter="Sweep/(literal|production)/(grid|delaunay)/($(IFS='|'; echo "${names[*]}"))/threads"
printf '\n| graph | nodes | plain loop | production | plain / production |\n|---|---|---|---|---|\n'
"$build/bench/bench-sweeps" --benchmark_filter="$filter" --benchmark_repetitions="$reps" \
  --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 --benchmark_format=csv \
  2> /dev/null |
  awk -F, '/manual_time(_median)?"/ {
      split($1, part, "/"); key = part[3] "/" part[4]; gsub(/"/, "", key)
      sweep[key, part[2]] = $(NF - 1) + 0
      if (!(key in seen)) { seen[key] = 1; order[++count] = key }
    }
    END {
      for (k = 1; k <= count; ++k) {
        split(order[k], gn, "/")
        printf "| %s | %s | %.3g ms | %.3g ms | %.2f |\n", gn[1], gn[2],
          1e3 * sweep[order[k], "literal"], 1e3 * sweep[order[k], "production"],
          sweep[order[k], "literal"] / sweep[order[k], "production"]
      }
    }'
