#!/usr/bin/env bash
# The limits of one machine: lays out generated triangulations of 1M and 5M
# nodes with velmor-layout and reports, per run, the peak resident memory and
# the wall time, split into the layout (the tool's own figure) and the rest
# (reading, building the graph, writing), then the bytes per node and per
# edge fitted to the peaks, and the largest triangulation that fits in a
# memory budget.
#
#   bench/limits.sh [ALGORITHM] [NODES ...]
#   bench/limits.sh "Barycenter" 1000000 5000000
#
# Environment: BUILD (default build/release), WORK (where the graphs go,
# default build/limits), FAMILY (default delaunay), FORMAT (the files' format
# and extension: gml, graphml, dot or json; default gml), BUDGET_GIB (default 24),
# CAP_GIB (when set, each run's address space is limited to it, so that a run
# that would not fit fails alone instead of pushing the machine into swap).
# A wheel of the largest size is laid out too: its 2 edges per node against
# the triangulation's 3 separate the cost of a node from that of an edge.
set -euo pipefail
cd "$(dirname "$0")/.."

algorithm=${1:-Barycenter}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000000 5000000)
build=${BUILD:-build/release}
work=${WORK:-build/limits}
family=${FAMILY:-delaunay}
format=${FORMAT:-gml}
budget_gib=${BUDGET_GIB:-24}
mkdir -p "$work"
results="$work/results-$(echo "$algorithm" | tr -c 'A-Za-z0-9\n' '-')-$format.tsv"

graph_of() { # FAMILY NODES -> path of the generated graph, made once
  local path="$work/$1-$2.$format"
  [ -s "$path" ] || "$build/bench/make-graph" "$1" "$2" "$path"
  echo "$path"
}

# One run: FAMILY NODES; appends a line to the results. A run that fails
# (out of memory under CAP_GIB, say) is recorded with its exit status and
# its last message, and the others go on.
lay_out() {
  local input stats log status=0
  input=$(graph_of "$1" "$2")
  stats="$work/time.txt"
  log="$work/run.txt"
  (
    [ -z "${CAP_GIB:-}" ] || ulimit -v $((CAP_GIB * 1024 * 1024))
    /usr/bin/time -v -o "$stats" "$build/tools/velmor-layout" "$input" -a "$algorithm" \
      -o "$work/laid-out.$format" 2> "$log"
  ) || status=$?
  rm -f "$work/laid-out.$format"
  local peak_kib wall
  peak_kib=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$stats")
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$stats" |
    awk -F: '{s = 0; for (i = 1; i <= NF; ++i) s = s * 60 + $i; print s}')
  if [ "$status" -ne 0 ]; then
    echo "$1 $2: exit status $status: $(grep -m 1 "^velmor-layout: " "$log")" >&2
    printf '%s\t%s\t?\t%s\t%s\t?\t%s\n' "$1" "$2" "$peak_kib" "$wall" "$status" >> "$results"
    return
  fi
  # velmor-layout: FILE: N nodes, E edges, F fixed nodes, ALGORITHM in S s[; PROBLEM...]
  local summary nodes edges layout
  summary=$(tail -n 1 "$log")
  nodes=$(sed -E 's/.*: ([0-9]+) nodes, .*/\1/' <<< "$summary")
  edges=$(sed -E 's/.* ([0-9]+) edges, .*/\1/' <<< "$summary")
  layout=$(sed -E 's/.* in ([0-9.e+-]+) s(;.*)?$/\1/' <<< "$summary")
  printf '%s\t%s\t%s\t%s\t%s\t%s\t0\n' "$1" "$nodes" "$edges" "$peak_kib" "$wall" "$layout" \
    >> "$results"
}

printf 'family\tnodes\tedges\tpeak_kib\twall_s\tlayout_s\tstatus\n' > "$results"
for n in "${sizes[@]}"; do lay_out "$family" "$n"; done
lay_out wheel "${sizes[-1]}"

echo "== $algorithm, $format ($results)"
column -t -s $'\t' "$results"
# peak = base + perNode * nodes + perEdge * edges, through the two largest
# triangulations and the wheel.
awk -F'\t' -v budget="$budget_gib" -v family="$family" '
  NR > 1 && $7 == 0 && $1 == family { tn[++t] = $2; te[t] = $3; tp[t] = $4 * 1024 }
  NR > 1 && $7 == 0 && $1 == "wheel" { wn = $2; we = $3; wp = $4 * 1024 }
  END {
    if (t < 2 || wn == "") { print "too few runs succeeded to fit the bytes per node and edge"; exit }
    # Both triangulations have about 3 edges per node: per triangulation node
    perTri = (tp[t] - tp[t - 1]) / (tn[t] - tn[t - 1])
    base = tp[t] - perTri * tn[t]
    # Same nodes, fewer edges: the wheel gives the cost of one edge.
    perEdge = (tp[t] - wp) / (te[t] - we)
    perNode = (tp[t] - base - perEdge * te[t]) / tn[t]
    ratio = te[t] / tn[t]
    largest = (budget * 2^30 - base) / (perNode + perEdge * ratio)
    printf "bytes per triangulation node (with its %.2f edges): %.0f\n", ratio, perTri
    printf "bytes per node: %.0f, per edge: %.0f, base: %.0f MiB\n", perNode, perEdge, base / 2^20
    printf "largest %s triangulation in %d GiB: %.1fM nodes, %.1fM edges\n", family, budget,
      largest / 1e6, largest * ratio / 1e6
  }' "$results"
