#!/usr/bin/env bash
# Draws the dependency graph of the build's own targets from CMake's
# --graphviz output into docs/targets.svg, and fails when an arrow goes from
# a lower part to a higher one, or when a target that is not a test, a
# benchmark or a fuzz target links another's internals (the *-internals
# targets and the test support, which show a library's private headers).
#
#   scripts/target-graph.sh            # checks, and redraws docs/targets.svg
#   scripts/target-graph.sh --check    # checks only
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
# Only the project's targets; CMake reads this file from the build folder.
cat > "$build/CMakeGraphVizOptions.cmake" << 'OPTIONS'
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS velmor-warnings velmor-no-plugin)
OPTIONS
cmake -S . -B "$build" -DVELMOR_BUILD_TESTS=ON -DVELMOR_BUILD_BENCHMARKS=ON \
  --graphviz="$build/targets.dot" > /dev/null

python3 - "$build/targets.dot" "$build/parts.dot" << 'CHECK'
import re
import sys

# The parts from the bottom up; a target may only use the parts below its own.
RANKS = {
    "velmor-core": 0,
    "velmor-drawing": 1, "velmor-io": 1, "velmor-petsc": 1, "velmor-factorisation": 1,
    "velmor-tutte": 2,
    "barycenterlayout": 3, "barycenterexact": 3, "velmor-mesh": 3,
    "velmor-layout": 4, "velmor-make-examples": 4, "velmor": 4,
}
INTERNALS = {"velmor-tutte-internals": "velmor-tutte", "velmor-io-internals": "velmor-io",
             "velmor-drawing-internals": "velmor-drawing",
             "velmor-mesh-internals": "velmor-mesh",
             "velmor-test-support": None}

source, target = sys.argv[1], sys.argv[2]
text = open(source).read()
names = {n: re.sub(r"\\n.*", "", label)
         for n, label in re.findall(r'"(node\d+)" \[ label = "([^"]*)"', text)}
edges = sorted({(names[a], names[b])
                for a, b in re.findall(r'"(node\d+)" -> "(node\d+)"', text)})

problems = []
for a, b in edges:
    if a in RANKS and b in RANKS and RANKS[a] <= RANKS[b]:
        problems.append(f"{a} (a higher part) is used by {b}" if RANKS[a] < RANKS[b]
                        else f"{a} uses {b}, a part of its own level")
    if b in INTERNALS and a in RANKS:
        problems.append(f"{a} reads the private headers of {INTERNALS[b] or 'the tests'} ({b})")
for p in problems:
    print("target-graph:", p, file=sys.stderr)
if problems:
    sys.exit(1)

# The picture: the parts, their internals, and the tests, benchmarks and
# fuzz targets as one node per folder.
def group(name):
    if name in RANKS or name in INTERNALS:
        return name
    if name.startswith("fuzz-"):
        return "fuzz targets"
    if name.startswith("bench") or name in ("make-graph", "arrays-bench"):
        return "benchmarks"
    return "tests"

shapes = {"velmor-core": "doubleoctagon", "velmor-io": "doubleoctagon",
          "velmor-drawing": "octagon", "velmor-tutte": "octagon", "velmor-mesh": "octagon", "barycenterlayout": "tripleoctagon",
          "barycenterexact": "tripleoctagon", "velmor-petsc": "tripleoctagon", "velmor-factorisation": "tripleoctagon", "velmor-layout": "egg",
          "velmor-make-examples": "egg", "velmor": "tripleoctagon"}
kept = sorted({(group(a), group(b)) for a, b in edges if group(a) != group(b)})
nodes = sorted({n for e in kept for n in e})
lines = ["digraph targets {", "  rankdir = BT;", '  node [fontname = "sans", fontsize = 11];']
for n in nodes:
    shape = shapes.get(n, "pentagon" if n in INTERNALS else "box")
    lines.append(f'  "{n}" [shape = {shape}];')
for a, b in kept:
    lines.append(f'  "{a}" -> "{b}";')
lines.append("}")
open(target, "w").write("\n".join(lines) + "\n")
CHECK
echo "target-graph: no arrow goes up, no part reads another's internals"
[ "${1:-}" = --check ] && exit 0
# An arrow that others imply is left out.
tred "$build/parts.dot" | dot -Tsvg -o docs/targets.svg
