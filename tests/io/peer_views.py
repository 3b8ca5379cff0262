"""What the peers' own readers see in a graph file, and where two files differ.

Usage: peer_views.py FOLDER ORIGINAL OURS...

Reads ORIGINAL and each of OURS (files in FOLDER, named by their
extension: .gml, .graphml, .json, .gv) with every reader that peers use for
that format: networkx and igraph for GML and GraphML, networkx for node-link
JSON, Graphviz's cgraph (through gvpr) for DOT. Each reader's view of a file
is its node and edge counts and the text each node shows (its label, else
its name); the reader of the peer that writes the original's format also
sees every node's attributes. A file that one of its readers refuses, or
whose view differs from that reader's view of the original (counts and
texts; the attributes too in the same format), is a fault; the faults are
printed and the exit status is 1.
"""
import json
import os
import re
import subprocess
import sys

import igraph
import networkx as nx

# Written by every writer and read as the file's own data by the peers.
POSITION_KEYS = {"x", "y", "pos", "graphics", "fixed"}


def shown(label, name):
    return str(name) if label in (None, "", "\\N") else str(label)


def attributes_of(items):
    return sorted(json.dumps({k: v for k, v in d.items() if k not in POSITION_KEYS},
                             sort_keys=True, default=str) for d in items)


def networkx_view(G, label_of):
    return {"nodes": G.number_of_nodes(), "edges": G.number_of_edges(),
            "shown": sorted(label_of(n, d) for n, d in G.nodes(data=True)),
            "attributes": attributes_of(d for _, d in G.nodes(data=True))}


def igraph_view(g, label_key):
    names = g.vs.attributes()
    rows = []
    for v in g.vs:
        row = {k: v[k] for k in names if v[k] is not None and k != "id"}
        rows.append(row)
    return {"nodes": g.vcount(), "edges": g.ecount(),
            "shown": sorted(shown(r.get("display_label") or r.get(label_key),
                                  v["id"] if "id" in names else v.index)
                            for r, v in zip(rows, g.vs)),
            "attributes": attributes_of(rows)}


def gml_networkx(path):
    return networkx_view(nx.read_gml(path),
                         lambda n, d: shown(d.get("display_label"), n))


def gml_igraph(path):
    g = igraph.Graph.Read_GML(path)
    # igraph keeps numeric entities as written, and networkx refuses any
    # byte beyond ASCII: no GML spares igraph's users the entity of an é.
    for key in g.vs.attributes():
        g.vs[key] = [re.sub(r"&#([0-9]+);", lambda m: chr(int(m[1])), v)
                     if isinstance(v, str) else v for v in g.vs[key]]
    return igraph_view(g, "label")


def graphml_networkx(path):
    return networkx_view(nx.read_graphml(path), lambda n, d: shown(d.get("label"), n))


def graphml_igraph(path):
    return igraph_view(igraph.Graph.Read_GraphML(path), "label")


def json_networkx(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    edges = "links" if "links" in data else "edges"
    G = nx.node_link_graph(data, link=edges) if edges != "links" else nx.node_link_graph(data)
    return networkx_view(G, lambda n, d: shown(d.get("label"), n))


GVPR = r'''BEG_G { printf("%d %d %s\n", nNodes($G), nEdges($G), $G.charset); }
N { printf("%s\x1f%s\x1e", $.name, $.label); }'''


def dot_cgraph(path):
    subprocess.run(["dot", "-Tcanon", path, "-o", os.devnull], check=True,
                   capture_output=True)
    text = subprocess.run(["gvpr", GVPR, path], check=True, capture_output=True).stdout
    counts, rest = text.split(b"\n", 1)
    nodes, edges, *charset = counts.decode("ascii").split()
    nodes, edges = int(nodes), int(edges)
    # cgraph hands the bytes over as the file holds them, in its charset.
    latin1 = charset and charset[0].lower().replace("-", "") in ("latin1", "l1", "iso88591")
    rest = rest.decode("latin-1" if latin1 else "utf-8", "replace")
    rows = [r.split("\x1f") for r in rest.split("\x1e") if r]
    return {"nodes": nodes, "edges": edges, "shown": sorted(shown(l, n) for n, l in rows),
            "attributes": None}


READERS = {".gml": [gml_networkx, gml_igraph], ".graphml": [graphml_networkx, graphml_igraph],
           ".json": [json_networkx], ".gv": [dot_cgraph]}


def main():
    folder, original, ours = sys.argv[1], sys.argv[2], sys.argv[3:]
    faults = []
    kind = os.path.splitext(original)[1]
    # The first reader of a format is its writer's, whose view of the
    # original is what it holds; the others may misread it (igraph takes
    # numeric entities verbatim) and are held to its counts and texts.
    writer = READERS[kind][0]
    wanted = writer(os.path.join(folder, original))
    for name in ours:
        own = os.path.splitext(name)[1]
        for read in READERS[own]:
            try:
                seen = read(os.path.join(folder, name))
            except Exception as e:  # noqa: BLE001: any refusal is the fault reported
                faults.append(f"{read.__name__} refused {name}: {str(e)[:300]}")
                continue
            for field in ("nodes", "edges", "shown", "attributes"):
                if field == "attributes" and read is not writer:
                    continue
                want = wanted[field]
                if seen[field] != want:
                    faults.append(f"{read.__name__} on {name}: {field} {seen[field]!r}"
                                  f" instead of {want!r}")
    print("\n".join(faults))
    sys.exit(1 if faults else 0)


main()
