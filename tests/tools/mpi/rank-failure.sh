#!/usr/bin/env bash
# rank-failure.sh TOOL GRAPH: lays out GRAPH by multigrid on 4 ranks under
# mpirun, one rank failing on purpose at a named step (VELMOR_FAIL_RANK):
# every case must end within a bounded time with a non-zero status, a
# message that names the rank, no rank left running, and no output written.
# GRAPH's nodes come in a scattered order, so that rank 1 partitions it.
set -euo pipefail
tool=$1 graph=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1
export VELMOR_SOLVE_RANKS=4
# A stopped rank is given up after this many seconds of silence.
export VELMOR_RANK_TIMEOUT=3
# rank:step:how, then what the message must say.
cases=(
  "1:partition:bad_alloc|rank 1 of 4 failed in the partition of the rows: std::bad_alloc"
  "0:set-up:bad_alloc|rank 0 of 4 failed in the multigrid set-up: std::bad_alloc"
  "3:distribution:bad_alloc|rank 3 of 4 failed in the distribution of the rows: std::bad_alloc"
  "2:solve:stop|rank 2 of 4 has not answered for"
  "0:solve:stop|rank 0 of 4 has not answered for"
)
for entry in "${cases[@]}"; do
  failure=${entry%%|*} said=${entry#*|}
  rm -f "$work/pids" "$work/out.json"
  status=0
  # The shell of each rank writes its process id, then becomes the tool.
  VELMOR_FAIL_RANK=$failure timeout -s KILL 60 \
    mpirun --oversubscribe -np 4 --mca btl self,vader,tcp --mca btl_tcp_if_include lo \
      --mca oob_tcp_if_include lo \
      sh -c 'echo $$ >> "$0/pids"; shift; exec "$@"' "$work" - \
      "$tool" "$graph" -a "Barycenter (exact)" --solver multigrid -q -o "$work/out.json" \
      > "$work/said" 2>&1 || status=$?
  if [ "$status" -eq 0 ] || [ "$status" -eq 137 ]; then
    echo "$failure: mpirun ended with status $status"; cat "$work/said"; exit 1
  fi
  grep -q -F "$said" "$work/said" || { echo "$failure: no \"$said\" in:"; cat "$work/said"; exit 1; }
  [ ! -e "$work/out.json" ] || { echo "$failure: the output was written"; exit 1; }
  while read -r pid; do
    # A rank that mpirun ended may take a moment to be reaped.
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
    if kill -0 "$pid" 2>/dev/null; then echo "$failure: rank process $pid still runs"; exit 1; fi
  done < "$work/pids"
  echo "$failure: every rank ended ($status)"
done
