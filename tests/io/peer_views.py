"""What the peers' own readers see in a graph file, and where two files differ.

Usage: peer_views.py FOLDER ORIGINAL OURS...

Reads ORIGINAL and each of OURS (files in FOLDER, named by their
extension: .gml, .graphml, .json, .gv) with every reader that peers use for
that format: networkx and igraph for GML and GraphML, networkx for node-link
JSON, Graphviz's cgraph (through gvpr) for DOT. Each reader's view of a file
is its node and edge counts, the text each node shows (its label, else its
name) and its labels; the reader of the peer that writes the original's format also
sees every node's and edge's attributes (and networkx the GraphML keys'
defaults). A file that one of its readers
refuses, or whose view differs from the original's (in the same format,
that reader's view of it, attributes included; in another, the counts of the
original's writer's view, and every label it saw), is a fault; the faults are printed
and the exit status is 1.
"""
import json
import math
import os
import re
import subprocess
import sys
from collections import Counter

import igraph
import networkx as nx

# Written by every writer and read as the file's own data by the peers.
POSITION_KEYS = {"x", "y", "pos", "graphics", "fixed"}


def text(value):
    # igraph holds every number as a float: 3.0 is the 3 another reader sees.
    return str(int(value)) if isinstance(value, float) and value.is_integer() else str(value)


def view(nodes, edges, named, attributes=None, edge_attributes=None, defaults=None):
    """named: (name, label or None) of each node."""
    named = [(text(name), None if label is None else text(label)) for name, label in named]
    labels = [str(label) for _, label in named if label not in (None, "", "\\N")]
    return {"nodes": nodes, "edges": edges, "labels": sorted(labels),
            "shown": sorted(str(name) if label in (None, "", "\\N") else str(label)
                            for name, label in named),
            "attributes": attributes, "edge attributes": edge_attributes, "defaults": defaults}


def attributes_of(items):
    return sorted(json.dumps({k: v for k, v in d.items() if k not in POSITION_KEYS},
                             sort_keys=True, default=str) for d in items)


def networkx_view(G, label_key):
    # GraphML keys' defaults, which networkx keeps apart from the elements.
    defaults = {k: G.graph[k] for k in ("node_default", "edge_default") if k in G.graph}
    return view(G.number_of_nodes(), G.number_of_edges(),
                [(n, d.get(label_key)) for n, d in G.nodes(data=True)],
                attributes_of(d for _, d in G.nodes(data=True)),
                attributes_of(d for *_, d in G.edges(data=True)), defaults)


def igraph_view(g, label_key):
    keys = g.vs.attributes()
    # igraph gives "" for a string attribute a vertex lacks.
    return view(g.vcount(), g.ecount(),
                [(v["id"] if "id" in keys else v.index,
                  (v["display_label"] if "display_label" in keys else None) or
                  (v[label_key] if label_key in keys else None)) for v in g.vs],
                attributes_of(igraph_values(v, {"id"}) for v in g.vs),
                attributes_of(igraph_values(e, set()) for e in g.es))


def igraph_values(item, besides):
    # "" and NaN are what igraph gives an element that lacks the attribute.
    return {k: x for k, x in item.attributes().items()
            if k not in besides and x != "" and not (isinstance(x, float) and math.isnan(x))}


def gml_networkx(path):
    # Its nodes are named by their labels.
    G = nx.read_gml(path)
    for n, d in G.nodes(data=True):
        d.setdefault("display_label", n)
    view = networkx_view(G, "display_label")
    for n, d in G.nodes(data=True):
        if d["display_label"] == n:
            del d["display_label"]
    view["attributes"] = attributes_of(d for _, d in G.nodes(data=True))
    return view


def gml_igraph(path):
    g = igraph.Graph.Read_GML(path)
    # igraph keeps numeric entities as written, and networkx refuses any
    # byte beyond ASCII: no GML spares igraph's users the entity of an é.
    for key in g.vs.attributes():
        g.vs[key] = [re.sub(r"&#([0-9]+);", lambda m: chr(int(m[1])), v)
                     if isinstance(v, str) else v for v in g.vs[key]]
    return igraph_view(g, "label")


def graphml_networkx(path):
    return networkx_view(nx.read_graphml(path), "label")


def graphml_igraph(path):
    return igraph_view(igraph.Graph.Read_GraphML(path), "label")


def json_networkx(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    edges = "links" if "links" in data else "edges"
    G = nx.node_link_graph(data, link=edges) if edges != "links" else nx.node_link_graph(data)
    return networkx_view(G, "label")


GVPR = r'''BEG_G { printf("%d %d %s\n", nNodes($G), nEdges($G), $G.charset); }
N { printf("%s\x1f%s\x1e", $.name, $.label); }'''


def dot_cgraph(path):
    subprocess.run(["dot", "-Tcanon", path, "-o", os.devnull], check=True,
                   capture_output=True)
    text = subprocess.run(["gvpr", GVPR, path], check=True, capture_output=True).stdout
    counts, rest = text.split(b"\n", 1)
    nodes, edges, *charset = counts.decode("ascii").split()
    # cgraph hands the bytes over as the file holds them, in its charset.
    latin1 = charset and charset[0].lower().replace("-", "") in ("latin1", "l1", "iso88591")
    rest = rest.decode("latin-1" if latin1 else "utf-8", "replace")
    return view(int(nodes), int(edges), [r.split("\x1f") for r in rest.split("\x1e") if r])


READERS = {".gml": [gml_networkx, gml_igraph], ".graphml": [graphml_networkx, graphml_igraph],
           ".json": [json_networkx], ".gv": [dot_cgraph]}


def main():
    folder, original, ours = sys.argv[1], sys.argv[2], sys.argv[3:]
    faults = []
    kind = os.path.splitext(original)[1]
    # The first reader of a format is its writer's, whose view of the
    # original is what it holds. In the same format, each reader is held to
    # its own view of the original (igraph skips yEd's groups); in another,
    # to the writer's counts and texts.
    writer = READERS[kind][0]
    theirs = {read: read(os.path.join(folder, original)) for read in READERS[kind]}
    for name in ours:
        own = os.path.splitext(name)[1]
        for read in READERS[own]:
            try:
                seen = read(os.path.join(folder, name))
            except Exception as e:  # noqa: BLE001: any refusal is the fault reported
                faults.append(f"{read.__name__} refused {name}: {str(e)[:300]}")
                continue
            want = theirs[read if own == kind else writer]
            for field in ("nodes", "edges", "shown", "attributes", "edge attributes", "defaults"):
                if own != kind and field not in ("nodes", "edges"):
                    continue
                if seen[field] == want[field]:
                    continue
                faults.append(f"{read.__name__} on {name}: {field} {seen[field]!r}"
                              f" instead of {want[field]!r}")
            # Across formats every label the writer's reader saw is shown; a
            # node it knew by name only may show a label it missed (yEd's).
            missing = Counter(want["labels"]) - Counter(seen["shown"])
            if own != kind and missing:
                faults.append(f"{read.__name__} on {name}: labels {sorted(missing.elements())!r}"
                              " not shown")
    print("\n".join(faults))
    sys.exit(1 if faults else 0)


main()
