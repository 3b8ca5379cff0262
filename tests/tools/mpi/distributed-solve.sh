#!/usr/bin/env bash
# distributed-solve.sh TOOL RANKS GRAPH...: lays out each graph with the
# factorisation in one process and with multigrid on RANKS ranks under
# mpirun, on loopback; the drawings must agree to 1e-6 of their extent, the
# report must tell the ranks and iterations of the solve, the rest of the
# output must be the same, and only rank 0 may write, and only the graph
# and the report.
set -euo pipefail
tool=$1 ranks=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# OpenMPI refuses to start as root, which CI may be.
export OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1
# Every rank solves, however busy the machine.
export VELMOR_SOLVE_RANKS=$ranks
for graph in "$@"; do
  name=$(basename "$graph")
  "$tool" "$graph" -a "Barycenter (exact)" --solver direct -q -o "$work/direct.json"
  (cd "$work" && mpirun --oversubscribe -np "$ranks" --mca btl self,vader,tcp \
     --mca btl_tcp_if_include lo --mca oob_tcp_if_include lo \
     "$tool" "$graph" -a "Barycenter (exact)" --solver multigrid -q -o "$work/multigrid.json" \
     --report "$work/report.json" \
     > "$work/said" 2>&1)
  if [ -s "$work/said" ]; then
    echo "$name on $ranks ranks printed:"; cat "$work/said"; exit 1
  fi
  extra=$(ls "$work" | grep -v -x -e direct.json -e multigrid.json -e report.json -e said || true)
  [ -z "$extra" ] || { echo "$name on $ranks ranks wrote $extra"; exit 1; }
  python3 - "$work/direct.json" "$work/multigrid.json" "$name" "$work/report.json" "$ranks" <<'PY'
import json, sys
report = json.load(open(sys.argv[4]))
solve, ranks = report["solve"], int(sys.argv[5])
# The bridge's two free nodes each sit at the mean of their fixed
# neighbours, where each block's solve starts: they take no iteration.
if report["method"] == "multigrid":
    iterated = solve["iterations"] > 0 or sys.argv[3] == "bridge.dot"
    told = solve["ranks"] == ranks and iterated and solve["reason"] == "asked"
else:
    told = solve["reason"] in ("not-symmetric", "not-converged")
if not told or solve["launched_ranks"] != ranks:
    print(f"{sys.argv[3]} on {ranks} ranks: the report says {report['method']}, {solve}")
    sys.exit(1)
def positions(path):
    return {str(n["id"]): (n["x"], n["y"]) for n in json.load(open(path))["nodes"]}
def without_positions(path):
    document = json.load(open(path))
    for n in document["nodes"]:
        n.pop("x"); n.pop("y")
    return document
# Rank 0 reads the file again to write it: all but the positions as the
# factorisation's run writes it.
if without_positions(sys.argv[1]) != without_positions(sys.argv[2]):
    print(f"{sys.argv[3]} on {ranks} ranks: the output differs beyond the positions")
    sys.exit(1)
direct, multigrid = positions(sys.argv[1]), positions(sys.argv[2])
xs = [p[0] for p in direct.values()]; ys = [p[1] for p in direct.values()]
extent = max(max(xs) - min(xs), max(ys) - min(ys))
worst = max(max(abs(direct[k][0] - multigrid[k][0]), abs(direct[k][1] - multigrid[k][1]))
            for k in direct)
print(f"{sys.argv[3]}: {len(direct)} nodes, largest difference {worst / extent:.2e} of the extent")
sys.exit(0 if worst <= 1e-6 * extent else 1)
PY
done
