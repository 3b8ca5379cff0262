#!/usr/bin/env bash
# The interactive page against the layout, on the generator's Delaunay
# triangulation: the layout's seconds (from --timings), the seconds the tool
# takes to write the page (its "pictures" phase), the page's size, and the
# seconds headless Chromium takes to open it and draw its first frame, and
# then a frame after a wheel step. Prints a Markdown table.
#
#   bench/page.sh [NODES...]          # default 10000 100000 1000000 4000000
#
# Environment: BUILD (default build/release), WORK (default build/page-bench),
# THREADS (the layout's OpenMP threads, default 4).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build/release}
work=${WORK:-build/page-bench}
export OMP_NUM_THREADS=${THREADS:-4}
export VELMOR_WEB_MODULES="$build/web/node_modules"
mkdir -p "$work"
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000 4000000)

echo "| Nodes | Layout | Page written | Page size | First frame in Chromium | A frame after a wheel step |"
echo "|---|---|---|---|---|---|"
for n in "${sizes[@]}"; do
  graph="$work/delaunay-$n.json"
  [ -f "$graph" ] || "$build/bench/make-graph" delaunay "$n" "$graph"
  "$build/tools/velmor-layout" "$graph" --html "$work/page-$n.html" --timings 2> "$work/err.txt"
  timings=$(tail -1 "$work/err.txt")
  layout=$(grep -o 'layout [0-9.e-]*' <<< "$timings" | head -1 | cut -d' ' -f2)
  written=$(grep -o 'pictures [0-9.e-]*' <<< "$timings" | cut -d' ' -f2)
  size=$(du -m "$work/page-$n.html" | cut -f1)
  opened=$(node bench/page-open.mjs "$work/page-$n.html")
  first=$(grep -o '"firstFrameSeconds":[0-9.e-]*' <<< "$opened" | cut -d: -f2)
  frame=$(grep -o '"frameSeconds":[0-9.e-]*' <<< "$opened" | cut -d: -f2)
  printf '| %s | %.2f s | %.2f s | %s MB | %.2f s | %.3f s |\n' "$n" "$layout" "$written" "$size" \
    "$first" "$frame"
done
