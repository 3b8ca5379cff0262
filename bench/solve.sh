#!/usr/bin/env bash
# solve.sh BUILD_DIR NODES [RANKS...]: the exact solve of the grid and the
# Delaunay triangulation of NODES nodes by CHOLMOD in one process and by
# multigrid on each rank count (default 1 2 4 8), one run after the other,
# each line with the machine's load before it and every rank's peak memory.
# Every rank solves (VELMOR_SOLVE_RANKS), however busy the machine, so that
# each line times its rank count. FAMILIES (default "grid delaunay") picks the
# graphs; CHECK=0 leaves out the one-rank run's comparison with the
# factorisation, which would hold both solvers' memory at once on the largest
# graphs.
set -euo pipefail
build=$1 nodes=$2
shift 2
ranks=("$@")
[ ${#ranks[@]} -gt 0 ] || ranks=(1 2 4 8)
bench=$build/bench/bench-solve
export OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1
peaks() { grep -o '^peak [0-9]*' "$1" | awk '{printf("%s%.0f", (NR > 1 ? " " : ""), $2 / 1024)} END {print " MiB"}'; }
for family in ${FAMILIES:-grid delaunay}; do
  out=$(mktemp)
  echo "load $(cut -d' ' -f1 /proc/loadavg): $(/usr/bin/time -f 'peak %M' -o "$out" "$bench" "$family" "$nodes" direct) / per rank $(peaks "$out")"
  for p in "${ranks[@]}"; do
    rm -f "$out".*
    line=$(VELMOR_SOLVE_RANKS=$p mpirun --oversubscribe -np "$p" --mca btl self,vader,tcp --mca btl_tcp_if_include lo \
      --mca oob_tcp_if_include lo sh -c "exec /usr/bin/time -f 'peak %M' -o $out.\$OMPI_COMM_WORLD_RANK \"\$0\" \"\$@\" 2>/dev/null" \
      "$bench" "$family" "$nodes" multigrid $([ "$p" -eq 1 ] && [ "${CHECK:-1}" != 0 ] && echo --check))
    cat "$out".* > "$out"
    echo "load $(cut -d' ' -f1 /proc/loadavg): $line / per rank $(peaks "$out")"
  done
  rm -f "$out" "$out".*
done
