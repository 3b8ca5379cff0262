#!/usr/bin/python3
"""The Python module's costs on a 1M-node triangulation.

    /usr/bin/python3 bench/python_bench.py build/release [--threads 3] [--nodes 1000000]

- layout_arrays on NumPy arrays against arrays-bench, the same steps in C++
  (the graph store built from the arrays, the layout, the positions read
  back), on the jittered triangulated grid;
- tutte_layout's conversion of a networkx graph (the graph in, the dict of
  positions out: tutte_layout's time less layout_arrays' on the same graph)
  against one iteration of the graph's edges by networkx, on the grid at
  rest, whose layout is short.

Each figure is the best of five runs (seven for the conversion), the one least disturbed by other work
on the machine.
"""

import argparse
import json
import math
import os
import subprocess
import sys
import tempfile
import time

import networkx as nx
import numpy as np


def best_seconds(call, runs=5):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return min(times)


def generated(build, family, nodes, folder):
    path = os.path.join(folder, family + ".json")
    subprocess.run([os.path.join(build, "bench", "make-graph"), family, str(nodes), path],
                   check=True)
    with open(path) as f:
        document = json.load(f)
    os.remove(path)
    positions = np.array([(n["x"], n["y"]) for n in document["nodes"]], dtype=np.float64)
    edges = np.array([(e["source"], e["target"]) for e in document["links"]], dtype=np.int64)
    return edges, positions


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--threads", type=int, default=3)
    parser.add_argument("--nodes", type=int, default=1_000_000)
    args = parser.parse_args()
    sys.path.insert(0, os.path.join(args.build, "python"))
    import velmor

    with tempfile.TemporaryDirectory() as folder:
        edges, positions = generated(args.build, "grid", args.nodes, folder)
        edges.tofile(os.path.join(folder, "edges"))
        positions.tofile(os.path.join(folder, "positions"))
        cpp = subprocess.run(
            [os.path.join(args.build, "bench", "arrays-bench"), os.path.join(folder, "edges"),
             os.path.join(folder, "positions"), str(args.threads)],
            check=True, capture_output=True, text=True).stdout.split("\n")
        cpp_seconds = min(float(t) for t in cpp[:5])
        py_seconds = best_seconds(
            lambda: velmor.layout_arrays(edges, positions, threads=args.threads))
        print(f"grid, {len(positions)} nodes, {len(edges)} edges, {cpp[5]}, {args.threads} threads")
        print(f"  C++ from arrays   {cpp_seconds:.3f} s")
        print(f"  layout_arrays     {py_seconds:.3f} s  ({py_seconds / cpp_seconds:.2f}x)")

        edges, positions = generated(args.build, "grid-at-rest", args.nodes, folder)
    G = nx.Graph()
    G.add_nodes_from(range(len(positions)))
    G.add_edges_from(edges.tolist())
    pos = dict(zip(range(len(positions)), positions))
    # Taken in turns, so that other work on the machine weighs on both alike.
    arrays_seconds, graph_seconds = math.inf, math.inf
    for _ in range(7):
        arrays_seconds = min(arrays_seconds, best_seconds(
            lambda: velmor.layout_arrays(edges, positions, threads=args.threads), runs=1))
        graph_seconds = min(graph_seconds, best_seconds(
            lambda: velmor.tutte_layout(G, pos=pos, threads=args.threads), runs=1))
    iterate_seconds = best_seconds(lambda: sum(1 for _ in G.edges()))
    conversion = graph_seconds - arrays_seconds
    print(f"grid at rest, {G.number_of_nodes()} nodes, {G.number_of_edges()} edges")
    print(f"  layout_arrays     {arrays_seconds:.3f} s")
    print(f"  tutte_layout      {graph_seconds:.3f} s")
    print(f"  conversion        {conversion:.3f} s  "
          f"({conversion / iterate_seconds:.2f}x networkx's iteration of the edges)")
    print(f"  G.edges() once    {iterate_seconds:.3f} s")


if __name__ == "__main__":
    main()
