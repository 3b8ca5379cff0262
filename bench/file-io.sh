#!/usr/bin/env bash
# The tool from file to file against the readers users know, on the
# generator's Delaunay triangulation in every format: the tool's whole run
# less the layout (which its summary line times), from a file and from
# standard input through a pipe, and its reading plus writing alone (the
# phases --timings tells: the file read and parsed into the document, the
# document updated and written, whether beside the report or not), against
# igraph's GraphML reader, Python's json.load and gvpr's copy of a DOT file,
# side by side, and the peak memory of the tool's whole run against the
# file's size. Prints a Markdown table.
#
#   bench/file-io.sh [NODES]          # default 1000000
#
# Environment: BUILD (default build/release), WORK (default build/file-io),
# FORMATS (default "gml graphml dot json"),
# REPS (runs of each command, the median is shown; default 3), THREADS (the
# layout's OpenMP threads, default 1: the layout is not part of the figures,
# and on a busy machine a full team slows everything else).
set -euo pipefail
cd "$(dirname "$0")/.."

nodes=${1:-1000000}
build=${BUILD:-build/release}
work=${WORK:-build/file-io}
reps=${REPS:-3}
cores=$(nproc)
export OMP_NUM_THREADS=${THREADS:-1}
tool="$build/tools/velmor-layout"
python=/usr/bin/python3
mkdir -p "$work"

# Seconds and peak KiB of one command: COMMAND... ; sets wall and peak.
timed() {
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" > "$work/out.txt" 2> "$work/err.txt"
  read -r wall peak < "$work/time.txt"
}

median() { tr ' ' '\n' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The tool's run less its layout, from the summary line.
rest() {
  local layout
  layout=$(grep -v '^velmor-layout: timings:' "$work/err.txt" | sed -nE 's/.* in ([0-9.e+-]+) s$/\1/p')
  awk -v w="$wall" -v l="$layout" 'BEGIN { printf "%.2f", w - l }'
}

# The tool's reading and writing, from its --timings line.
readWrite() {
  sed -n 's/^velmor-layout: timings: //p' "$work/err.txt" | tr ',' '\n' |
    awk '/^ *(reading|writing) / { for (i = 1; i <= NF; ++i) if ($i == "s") s += $(i - 1) }
         END { printf "%.2f", s }'
}

reference() { # FORMAT FILE: the command users know for that format
  case $1 in
  graphml) echo "$python -c 'import igraph, sys; igraph.Graph.Read_GraphML(sys.argv[1])' $2" ;;
  json) echo "$python -c 'import json, sys; json.load(open(sys.argv[1]))' $2" ;;
  dot) echo "gvpr -c N{} $2" ;;
  *) echo "" ;;
  esac
}

echo "Delaunay triangulation of $nodes nodes; $reps runs each, medians; load average at the" \
  "start: $(cut -d' ' -f1-3 /proc/loadavg), $cores cores"
echo
echo "| format | file | tool, file: run less layout | tool, file: reading + writing |" \
  "tool, standard input: run less layout | reference | run less layout / reference |" \
  "reading + writing / reference | stdin / file | peak memory | peak / file |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
for format in ${FORMATS:-gml graphml dot json}; do
  input="$work/delaunay-$nodes.$format"
  [ -s "$input" ] || "$build/bench/make-graph" delaunay "$nodes" "$input"
  size=$(stat -L -c %s "$input")
  ref=$(reference "$format" "$input")
  files=() phases=() pipes=() refs=() peaks=()
  for _ in $(seq "$reps"); do
    timed "$tool" "$input" -o "$work/laid-out.$format" --timings
    files+=("$(rest)")
    phases+=("$(readWrite)")
    peaks+=("$peak")
    timed sh -c "cat \"\$2\" | \"\$0\" - --from $format -o \"\$1\"" "$tool" \
      "$work/laid-out.$format" "$input"
    pipes+=("$(rest)")
    if [ -n "$ref" ]; then
      timed sh -c "$ref > /dev/null"
      refs+=("$wall")
    fi
  done
  file_s=$(echo "${files[*]}" | median)
  phase_s=$(echo "${phases[*]}" | median)
  pipe_s=$(echo "${pipes[*]}" | median)
  peak_kib=$(echo "${peaks[*]}" | median)
  if [ -n "$ref" ]; then
    ref_s=$(echo "${refs[*]}" | median)
    ratio=$(awk -v a="$file_s" -v b="$ref_s" 'BEGIN { printf "%.2f", a / b }')
    phase_ratio=$(awk -v a="$phase_s" -v b="$ref_s" 'BEGIN { printf "%.2f", a / b }')
    ref_text="$ref_s s"
  else
    ref_text="" ratio="" phase_ratio=""
  fi
  awk -v f="$format" -v size="$size" -v fs="$file_s" -v hs="$phase_s" -v ps="$pipe_s" \
    -v rt="$ref_text" -v r="$ratio" -v hr="$phase_ratio" -v peak="$peak_kib" 'BEGIN {
      printf "| %s | %.0f MB | %s s | %s s | %s s | %s | %s | %s | %.2f | %.2f GiB | %.1f |\n",
        f, size / 1e6, fs, hs, ps, rt, r, hr, ps / fs, peak / 2^20, peak * 1024 / size }'
  rm -f "$work/laid-out.$format"
done
echo
echo "References: GraphML $(reference graphml FILE | sed "s|$python|python3|");" \
  "JSON $(reference json FILE | sed "s|$python|python3|"); DOT $(reference dot FILE)"
