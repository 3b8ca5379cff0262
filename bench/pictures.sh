#!/usr/bin/env bash
# The tool's pictures against its layout, on the generator's Delaunay
# triangulations: the seconds of the "pictures" phase of --timings (the
# drawing taken from the graph, marked and painted, a density image past the
# size strokes can show) beside its "layout" phase, for a PNG alone and for
# an SVG alone, in one run each. Prints a Markdown table.
#
#   bench/pictures.sh [NODES...]          # default 10000 100000 1000000 4000000
#
# Environment: BUILD (default build/release), WORK (default build/pictures),
# REPS (runs of each, the medians are shown; default 3), SIZE (the pictures'
# --size, default 800), FAMILY (make-graph's, default delaunay).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build/release}
work=${WORK:-build/pictures}
reps=${REPS:-3}
size=${SIZE:-800}
family=${FAMILY:-delaunay}
tool="$build/tools/velmor-layout"
mkdir -p "$work"
[ $# -gt 0 ] || set -- 10000 100000 1000000 4000000

median() { tr ' ' '\n' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The seconds of phase PHASE in the --timings line of the last run.
phase() {
  sed -n 's/^velmor-layout: timings: //p' "$work/err.txt" | tr ',' '\n' |
    awk -v p="$1" '$0 ~ "^ *" p " [0-9]" { for (i = 1; i <= NF; ++i) if ($i == "s") s += $(i - 1) }
                   END { printf "%.4f", s }'
}

# Milliseconds, three significant figures, or whole ones from 100 on.
ms() { awk -v s="$1" 'BEGIN { m = s * 1000; if (m >= 100) printf "%.0f ms", m; else printf "%.3g ms", m }'; }

echo "$family, --size $size; $reps runs each, medians; load average at the start:" \
  "$(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
echo
echo "| nodes | edges | drawn as | layout | PNG | PNG / layout | SVG | SVG / layout |"
echo "|---|---|---|---|---|---|---|---|"
for nodes in "$@"; do
  input="$work/$family-$nodes.json"
  [ -s "$input" ] || "$build/bench/make-graph" "$family" "$nodes" "$input"
  layouts=() pngs=() svgs=()
  for _ in $(seq "$reps"); do
    for format in png svg; do
      "$tool" "$input" "--$format" "$work/picture.$format" --size "$size" --timings \
        2> "$work/err.txt"
      layouts+=("$(phase layout)")
      if [ $format = png ]; then pngs+=("$(phase pictures)"); else svgs+=("$(phase pictures)"); fi
    done
  done
  edges=$(sed -nE 's/.*: [0-9]+ nodes, ([0-9]+) edges.*/\1/p' "$work/err.txt")
  kind=$(grep -q 'class="density"' "$work/picture.svg" && echo density || echo strokes)
  layout=$(echo "${layouts[*]}" | median)
  png=$(echo "${pngs[*]}" | median)
  svg=$(echo "${svgs[*]}" | median)
  awk -v n="$nodes" -v e="$edges" -v k="$kind" -v l="$(ms "$layout")" -v p="$(ms "$png")" \
    -v s="$(ms "$svg")" -v lr="$layout" -v pr="$png" -v sr="$svg" 'BEGIN {
      printf "| %d | %d | %s | %s | %s | %.2f | %s | %.2f |\n", n, e, k, l, p, pr / lr, s, sr / lr }'
done
