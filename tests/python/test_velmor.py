"""The module against the command-line tool on the same graph written to a
file, and against a sparse solve of the barycentre equations."""

import json
import math
import os
import re
import resource
import subprocess
import sys
import warnings

import networkx as nx
import numpy as np
import pytest
import scipy.sparse
import scipy.sparse.linalg

import velmor

TOOL = os.environ.get("VELMOR_LAYOUT", "velmor-layout")


def planar_positions(G):
    return nx.planar_layout(G)


def lattice_positions(G):
    return nx.get_node_attributes(G, "pos")


def grid_positions(G):
    return {n: (float(n[0]), float(n[1])) for n in G}


def weighted_grid():
    G = nx.grid_2d_graph(5, 4)
    for k, (u, v) in enumerate(G.edges()):
        G.edges[u, v]["weight"] = 1 + k % 3
    G.edges[(1, 1), (2, 1)]["source_weight"] = 5.0
    return G


def doubled_edges():
    G = nx.MultiGraph(nx.octahedral_graph())
    G.add_edges_from([(0, 1), (0, 1), (2, 3), (4, 4)])
    return G


GRAPHS = {
    "triangular lattice": (lambda: nx.triangular_lattice_graph(5, 8), lattice_positions),
    "grid with tuple ids": (lambda: nx.grid_2d_graph(6, 5), grid_positions),
    "weighted grid": (weighted_grid, grid_positions),
    "dodecahedron": (nx.dodecahedral_graph, planar_positions),
    "icosahedron": (nx.icosahedral_graph, planar_positions),
    "cube": (nx.cubical_graph, planar_positions),
    "multigraph with a loop": (doubled_edges, lambda G: nx.planar_layout(nx.octahedral_graph())),
    "directed wheel": (lambda: nx.DiGraph(nx.wheel_graph(9)), planar_positions),
    "two components": (
        lambda: nx.disjoint_union(nx.octahedral_graph(), nx.icosahedral_graph()),
        planar_positions,
    ),
}


def graph_case(name):
    make, place = GRAPHS[name]
    G = make()
    return G, {n: tuple(float(c) for c in p) for n, p in place(G).items()}


def tool_layout(G, pos, *options):
    """The tool's layout of G, written as node-link JSON with nodes numbered
    in G's order and edges in G.edges() order."""
    index = {n: i for i, n in enumerate(G)}
    nodes = [{"id": index[n], "x": pos[n][0], "y": pos[n][1]} for n in G]
    links = []
    for u, v, data in G.edges(data=True):
        link = {"source": index[u], "target": index[v]}
        link.update({k: data[k] for k in ("weight", "source_weight", "target_weight") if k in data})
        links.append(link)
    document = {"directed": G.is_directed(), "multigraph": G.is_multigraph(), "nodes": nodes,
                "links": links}
    result = subprocess.run([TOOL, "-", "--from", "json", "--to", "json", "-q", *options],
                            input=json.dumps(document), capture_output=True, text=True, check=True)
    written = json.loads(result.stdout)["nodes"]
    nodes = list(G)
    return ({nodes[n["id"]]: (n["x"], n["y"]) for n in written},
            {nodes[n["id"]] for n in written if n["fixed"]})


def extent(pos):
    xy = np.array(list(pos.values()))
    return max(np.ptp(xy[:, 0]), np.ptp(xy[:, 1]))


def sparse_solve(G, pos, fixed, weight="weight"):
    """Every free node at the weighted barycentre of its neighbours, solved
    by scipy from the nodes in fixed at their initial positions."""
    index = {n: i for i, n in enumerate(G)}
    rows, cols, values = [], [], []
    for u, v, data in G.edges(data=True):
        w = data.get(weight, 1.0)
        for a, b, seen in ((u, v, data.get("source_" + weight, w)),
                           (v, u, data.get("target_" + weight, w))):
            rows += [index[a], index[a]]
            cols += [index[a], index[b]]
            values += [seen, -seen]
    n = len(index)
    laplacian = scipy.sparse.csr_matrix((values, (rows, cols)), shape=(n, n))
    start = np.array([pos[v] for v in G], dtype=float)
    free = np.array([v not in fixed for v in G])
    system = laplacian[free][:, free].tocsc()
    rhs = -laplacian[free][:, ~free] @ start[~free]
    solution = start.copy()
    solution[free] = np.column_stack(
        [scipy.sparse.linalg.spsolve(system, rhs[:, k]) for k in range(2)])
    return {v: solution[index[v]] for v in G}


@pytest.mark.parametrize("name", GRAPHS)
def test_sweeps_are_the_tools_bit_for_bit(name):
    G, pos = graph_case(name)
    ours = velmor.tutte_layout(G, pos=pos, method="sweeps")
    theirs, _ = tool_layout(G, pos, "-a", "Barycenter")
    assert set(ours) == set(G)
    for n in G:
        assert np.array_equal(ours[n], theirs[n]), n


def unit_lattice_gathered():
    """networkx's triangular lattice of 10,201 nodes scaled into the unit box,
    its rim where it is drawn and its interior at the box's centre, its
    nodes in a scrambled order."""
    G = nx.triangular_lattice_graph(100, 200)
    pos = nx.rescale_layout_dict(nx.get_node_attributes(G, "pos"), scale=0.5)
    rim = {n for n in G if G.degree(n) < 6}
    order = list(G)
    np.random.default_rng(7).shuffle(order)
    H = nx.Graph()
    H.add_nodes_from(order)
    H.add_edges_from(G.edges())
    return H, {n: (pos[n] if n in rim else (0.0, 0.0)) for n in H}


@pytest.mark.parametrize("scale", [1.0, 1e-3, 1e6])
@pytest.mark.parametrize("name", [*GRAPHS, "unit lattice gathered"])
def test_default_is_the_solution_at_any_scale(name, scale):
    G, pos = unit_lattice_gathered() if name == "unit lattice gathered" else graph_case(name)
    pos = {n: (x * scale, y * scale) for n, (x, y) in pos.items()}
    ours = velmor.tutte_layout(G, pos=pos)
    exact = velmor.tutte_layout(G, pos=pos, method="direct")
    furthest = max(math.dist(ours[n], exact[n]) for n in G)
    assert furthest <= 1e-4 * extent(exact)


# Multigrid takes symmetric weights and hands one-sided ones to the
# factorisation; "auto" factorises in one process.
@pytest.mark.parametrize("method, name, ran", [
    ("multigrid", "triangular lattice", "multigrid"),
    ("multigrid", "two components", "multigrid"),
    ("multigrid", "weighted grid", "factorisation"),
    ("auto", "triangular lattice", "factorisation"),
])
def test_the_exact_solvers_reach_the_factorisations_drawing(method, name, ran):
    G, pos = graph_case(name)
    ours, info = velmor.tutte_layout(G, pos=pos, method=method, return_info=True)
    exact = velmor.tutte_layout(G, pos=pos, method="direct")
    assert info["method"] == ran
    assert max(math.dist(ours[n], exact[n]) for n in G) <= 1e-6 * extent(exact)


@pytest.mark.parametrize("name", GRAPHS)
def test_direct_solve_is_the_sparse_solution(name):
    G, pos = graph_case(name)
    ours = velmor.tutte_layout(G, pos=pos, method="direct")
    _, fixed = tool_layout(G, pos, "-a", "Barycenter (exact)")
    expected = sparse_solve(G, pos, fixed)
    tolerance = 1e-13 * extent(pos)
    for n in G:
        assert np.abs(ours[n] - expected[n]).max() <= tolerance, n


def test_given_fixed_nodes_stay_and_the_rest_solve():
    G = nx.grid_2d_graph(7, 7)
    pos = grid_positions(G)
    pos[(3, 3)] = (3.0, 5.5)
    fixed = [(0, 0), (6, 0), (6, 6), (0, 6), (3, 3)]
    ours = velmor.tutte_layout(G, pos=pos, fixed=fixed, method="direct")
    expected = sparse_solve(G, pos, set(fixed))
    for n in G:
        assert np.abs(ours[n] - expected[n]).max() <= 1e-13 * 6, n
    assert tuple(ours[(3, 3)]) == (3.0, 5.5)


def test_completion_keeps_a_node_off_the_edge_it_would_be_drawn_on():
    # K4 less an edge: d, inside the triangle abc, is joined to a and c only.
    G = nx.Graph([("a", "b"), ("b", "c"), ("c", "a"), ("a", "d"), ("d", "c")])
    pos = {"a": (0.0, 0.0), "b": (6.0, 0.0), "c": (3.0, 5.0), "d": (3.0, 1.5)}
    on_ac = (1.5, 2.5)
    plain = velmor.tutte_layout(G, pos=pos, method="direct", complete=False)
    assert np.allclose(plain["d"], on_ac)
    edges = np.array([[0, 1], [1, 2], [2, 0], [0, 3], [3, 2]])
    positions = np.array([pos[n] for n in "abcd"])
    assert np.allclose(velmor.layout_arrays(edges, positions, complete=False)[3], on_ac, atol=1e-3)
    for d in (velmor.tutte_layout(G, pos=pos)["d"], velmor.layout_arrays(edges, positions)[3]):
        # On b's side of ac, within the triangle.
        assert 5 * d[0] - 3 * d[1] > 0.1 and d[1] > 0.1 and 5 * d[0] + 3 * d[1] < 30


def test_weights_can_be_turned_off():
    G = weighted_grid()
    pos = grid_positions(G)
    plain = nx.Graph(G.edges())
    unweighted = velmor.tutte_layout(G, pos=pos, weight=None)
    expected = velmor.tutte_layout(plain, pos=pos)
    assert all(np.array_equal(unweighted[n], expected[n]) for n in G)
    assert not all(np.array_equal(velmor.tutte_layout(G, pos=pos)[n], expected[n]) for n in G)


def test_without_positions_a_planar_drawing_goes_on_a_circle():
    G = nx.dodecahedral_graph()
    pos = velmor.tutte_layout(G, border="circle")
    told = velmor.report(G, pos)
    assert told["crossing_pairs"] == 0
    assert told["border_convex"] is True
    assert told["nodes_sharing_a_position"] == 0


def rim_circle(pos, rim):
    """The mean of the rim's positions and each one's distance from it: the
    centre and radius of its circle when it is spaced evenly."""
    xy = np.array([pos[n] for n in rim])
    centre = xy.mean(axis=0)
    return centre, np.hypot(*(xy - centre).T)


# Both spacings put the rim on one circle, which the even one shows.
def test_circle_border_spaces_the_rim_evenly_or_by_length_as_the_tool_does():
    G = nx.grid_2d_graph(8, 5)
    pos = {n: tuple(float(c) for c in p) for n, p in nx.planar_layout(G).items()}
    gaps = {}
    for spacing in ("even", "length"):
        ours = velmor.tutte_layout(G, pos=pos, border="circle", spacing=spacing)
        theirs, rim = tool_layout(G, pos, "--border", "circle", "--spacing", spacing)
        for n in G:
            assert np.array_equal(ours[n], theirs[n]), (spacing, n)
        if spacing == "even":
            centre, radii = rim_circle(ours, rim)
            radius = radii.max()
        assert all(abs(np.hypot(*(ours[n] - centre)) - radius) <= 1e-5 * radius for n in rim)
        turns = np.sort([math.atan2(*(ours[n] - centre)[::-1]) for n in rim])
        gaps[spacing] = np.diff(np.append(turns, turns[0] + 2 * math.pi))
    assert np.ptp(gaps["even"]) <= 1e-5
    assert gaps["length"].max() > 2 * gaps["length"].min()


def test_components_go_on_circles_apart():
    G, pos = graph_case("two components")
    laid = velmor.tutte_layout(G, pos=pos, border="circle", method="direct")
    _, fixed = tool_layout(G, pos, "--border", "circle")
    circles = []
    for component in nx.connected_components(G):
        centre, radius = rim_circle(laid, fixed & component)
        for n in component:
            assert np.hypot(*(laid[n] - centre)) <= radius.max() * (1 + 1e-6), n
        circles.append((centre, radius.max()))
    (a, r), (b, s) = circles
    assert np.hypot(*(a - b)) > r + s
    told = velmor.report(G, laid)
    assert told["crossing_pairs"] == 0 and told["border_convex"] is True


@pytest.mark.parametrize("call, message", [
    (lambda G, pos: velmor.tutte_layout(G, pos={**pos, 3: (math.nan, 0.0)}),
     'node "3" has a position that is not a finite number'),
    (lambda G, pos: velmor.tutte_layout(G, pos={**pos, 3: (math.inf, 0.0)}),
     'node "3" has a position that is not a finite number'),
    (lambda G, pos: velmor.tutte_layout(G, pos={**pos, 3: (1e39, 0.0)}),
     'node "3" has a position beyond the float range'),
    (lambda G, pos: velmor.tutte_layout(G, pos={**pos, 3: (1.0,)}),
     'node "3" has a position that is not a finite number'),
    (lambda G, pos: velmor.tutte_layout(G, pos={**pos, 3: "ab"}),
     'node "3" has a position that is not a finite number'),
    (lambda G, pos: velmor.tutte_layout(nx.Graph([("a", "b", {"weight": "x"})]),
                                        pos={"a": (0, 0), "b": (1, 1)}),
     'edge ("a", "b") has a weight that is not a number'),
    (lambda G, pos: velmor.tutte_layout(nx.Graph([("a", "b", {"weight": math.nan})]),
                                        pos={"a": (0, 0), "b": (1, 1)}),
     'edge ("a", "b") has a weight that is not a finite number'),
    (lambda G, pos: velmor.tutte_layout(nx.Graph([("a", "b", {"target_weight": -math.inf})]),
                                        pos={"a": (0, 0), "b": (1, 1)}),
     'edge ("a", "b") has a weight that is not a finite number'),
    (lambda G, pos: velmor.tutte_layout(nx.Graph([("a", "b", {"weight": 1e308})]),
                                        pos={"a": (0, 0), "b": (1, 1)}),
     'edge ("a", "b") has a weight beyond the float range'),
    (lambda G, pos: velmor.tutte_layout(G, pos={n: p for n, p in pos.items() if n != 5}),
     'node "5" has no position'),
    (lambda G, pos: velmor.tutte_layout(G, pos=pos, fixed=[0, "nowhere"]),
     'node "nowhere" in fixed is not in the graph'),
    (lambda G, pos: velmor.tutte_layout(G, pos=pos, fixed=[]),
     "no node is marked fixed"),
    (lambda G, pos: velmor.tutte_layout(G, pos=pos, fixed=[0], border="circle"),
     'border="circle" places the contour'),
    (lambda G, pos: velmor.tutte_layout(G),
     "without pos"),
    (lambda G, pos: velmor.tutte_layout(nx.complete_graph(5), border="circle"),
     "the graph is not planar"),
    (lambda G, pos: velmor.tutte_layout(G, pos=pos, method="exact"),
     'method is "sweeps", "auto", "multigrid", "iterative" or "direct"'),
    (lambda G, pos: velmor.tutte_layout(G, pos=pos, border="square"),
     'border is "keep" or "circle"'),
    (lambda G, pos: velmor.tutte_layout(G, pos=pos, threads=-1),
     "threads is 0 (the default) or more"),
    (lambda G, pos: velmor.tutte_layout(G, pos=pos, scale=0),
     "scale is a positive number"),
    (lambda G, pos: velmor.tutte_layout(G, pos=pos, scale=math.inf),
     "scale is a positive number"),
    (lambda G, pos: velmor.tutte_layout(G, pos=pos, center=(1.0,)),
     "center is a pair of numbers (x, y)"),
    (lambda G, pos: velmor.tutte_layout(G, pos=pos, border="circle", spacing="wide"),
     'spacing is "even" or "length"'),
    (lambda G, pos: velmor.tutte_layout(G, pos=pos, spacing="length"),
     'it works with border="circle"'),
])
def test_errors_are_value_errors_with_the_tools_messages(call, message):
    G = nx.icosahedral_graph()
    with pytest.raises(ValueError, match=re.escape(message)):
        call(G, planar_positions(G))


def test_arrays_give_what_the_graph_gives():
    G = nx.convert_node_labels_to_integers(nx.triangular_lattice_graph(6, 9))
    pos = lattice_positions(G)
    edges = np.array(list(G.edges()), dtype=np.int32)
    positions = np.array([pos[n] for n in G])
    weights = np.arange(len(edges)) % 4 + 1.0
    for k, (u, v) in enumerate(G.edges()):
        G.edges[u, v]["weight"] = weights[k]
    fixed = [n for n in G if G.degree(n) < 6]
    cases = [
        ({}, {}),
        ({"weights": weights}, {}),
        ({"weights": np.column_stack([weights, weights])}, {}),
        ({"fixed": np.array(fixed)}, {"fixed": fixed}),
        ({"fixed": np.isin(np.arange(len(G)), fixed)}, {"fixed": fixed}),
        ({"method": "direct", "threads": 2}, {"method": "direct", "threads": 2}),
    ]
    for array_options, graph_options in cases:
        if "weights" not in array_options:
            graph_options = {**graph_options, "weight": None}
        out = velmor.layout_arrays(edges, positions, **array_options)
        expected = velmor.tutte_layout(G, pos=pos, **graph_options)
        assert out.shape == (len(G), 2)
        assert np.array_equal(out, np.array([expected[n] for n in G])), array_options


# Positions no float holds: the direct solve's answer arrives in float64 to
# double rounding, and the fixed nodes keep theirs to the last bit.
def test_arrays_keep_double_precision():
    edges = np.array([(0, 1), (1, 2), (2, 3), (3, 4)])
    a, b = np.array([0.1, 1 / 3]), np.array([1 / 3, 0.7])
    positions = np.array([a, (1.0, 2.0), (2.0, 0.0), (3.0, 2.0), b])
    for method in ("direct", "auto"):
        out = velmor.layout_arrays(edges, positions, fixed=[0, 4], method=method)
        assert out.dtype == np.float64
        assert np.array_equal(out[[0, 4]], positions[[0, 4]])
        exact = a + np.outer(np.arange(5) / 4, b - a)
        assert np.abs(out - exact).max() <= 1e-15, method


def test_arrays_without_positions_need_the_node_count():
    edges = np.array(list(nx.octahedral_graph().edges()))
    out = velmor.layout_arrays(edges, None, border="circle", nodes=6)
    assert out.shape == (6, 2) and np.isfinite(out).all()
    with pytest.raises(ValueError, match="nodes"):
        velmor.layout_arrays(edges, None, border="circle")


@pytest.mark.parametrize("edges, positions, options, message", [
    ([[0, 1], [1, 7]], np.zeros((3, 2)), {}, "edge 1 has an end"),
    ([[0, -1]], np.zeros((3, 2)), {}, "edge 0 has an end"),
    ([0, 1, 2], np.zeros((3, 2)), {}, r"\(E, 2\)"),
    ([[0, 1]], np.zeros((3, 3)), {}, r"\(N, 2\)"),
    ([[0, 1]], [[0, 0], [1, 0], [np.nan, 1]], {}, 'node "2" has a position'),
    ([[0, 1]], np.zeros((3, 2)), {"weights": np.ones(2)}, "weights is"),
    ([[0, 1], [1, 2]], np.zeros((3, 2)), {"weights": np.array([1, np.nan])},
     "edge 1 has a weight that is not a finite number"),
    ([[0, 1], [1, 2]], np.zeros((3, 2)), {"weights": np.array([[1, 1], [1, np.inf]])},
     "edge 1 has a weight that is not a finite number"),
    ([[0, 1]], np.zeros((3, 2)), {"weights": np.array([-1e300])},
     "edge 0 has a weight beyond the float range"),
    ([[0, 1]], np.zeros((3, 2)), {"fixed": [3]}, 'node "3" in fixed'),
    ([[0, 1]], np.zeros((3, 2)), {"fixed": np.ones(2, dtype=bool)}, "one per node"),
    ([[0, 1]], np.zeros((3, 2)), {"fixed": np.array([], dtype=int)}, "no node is marked fixed"),
    ([[0.5, 1]], np.zeros((3, 2)), {}, "edges holds 0.5, which is not a node index"),
    ([[0, 1]], np.zeros((3, 2)), {"fixed": [0.5]}, "fixed holds 0.5, which is not a node index"),
    ([[k, k + 1] for k in range(5)], [[k, k % 2] for k in range(6)],
     {"fixed": [0, 5], "weights": np.array([1e-17, 1] * 2 + [1e-17]), "method": "direct"},
     "badly scaled: its weights span 17 orders of magnitude"),
])
def test_arrays_errors(edges, positions, options, message):
    with pytest.raises(ValueError, match=message):
        velmor.layout_arrays(np.array(edges), np.array(positions, dtype=float), **options)


def run_python(code, address_space=None, timeout=60):
    """code run by another Python, with this module on its path, its address
    space limited to that many bytes when given; killed, failing the test,
    when it runs longer than timeout seconds."""
    def limit():
        if address_space:
            resource.setrlimit(resource.RLIMIT_AS, (address_space, resource.RLIM_INFINITY))
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(sys.path))
    return subprocess.run([sys.executable, "-c", code], preexec_fn=limit, env=env,
                          capture_output=True, text=True, timeout=timeout)


# The BLAS maps large buffers as it loads and retries a mapping that fails
# for ever: under a limit of 1 GB the module imports, sweeps and factorises.
def test_the_module_works_under_an_address_space_limit():
    code = """
import networkx as nx
import velmor
G = nx.grid_2d_graph(6, 5)
pos = {n: (float(n[0]), float(n[1])) for n in G}
for method in ("sweeps", "direct"):
    assert len(velmor.tutte_layout(G, pos=pos, method=method)) == len(G)
"""
    done = run_python(code, address_space=1000000 * 1024)
    assert done.returncode == 0, done.stderr


# Once the factorisation is loaded, a system whose factors do not fit in
# what the limit leaves raises MemoryError, not ValueError.
def test_a_factorisation_out_of_memory_is_a_memory_error():
    code = """
import resource
import numpy as np
import velmor
def grid(n):
    index = np.arange(n * n).reshape(n, n)
    edges = np.concatenate([np.stack([index[:, :-1].ravel(), index[:, 1:].ravel()], 1),
                            np.stack([index[:-1, :].ravel(), index[1:, :].ravel()], 1)])
    ys, xs = np.divmod(np.arange(n * n), n)
    border = np.concatenate([index[0], index[-1], index[:, 0], index[:, -1]])
    return edges, np.stack([xs, ys], 1).astype(float), border
velmor.layout_arrays(*grid(3)[:2], fixed=grid(3)[2], method="direct")
edges, positions, border = grid(1000)
with open("/proc/self/statm") as statm:
    size = int(statm.read().split()[0]) * resource.getpagesize()
resource.setrlimit(resource.RLIMIT_AS, (size + 1000 * 2**20, resource.RLIM_INFINITY))
try:
    velmor.layout_arrays(edges, positions, fixed=border, method="direct")
except MemoryError as e:
    print("MemoryError:", e)
"""
    done = run_python(code)
    assert done.returncode == 0, done.stderr
    assert done.stdout.startswith("MemoryError:"), done.stdout


# Ctrl-C during a long run of sweeps stops them soon with KeyboardInterrupt.
# A path whose ends alone are fixed, far apart, and whose other nodes start
# at one end, takes the sweeps many minutes to straighten.
def test_ctrl_c_stops_the_sweeps_with_keyboard_interrupt():
    code = """
import os, signal, threading, time
import numpy as np
import velmor
n = 20000
edges = np.stack([np.arange(n - 1), np.arange(1, n)], 1)
positions = np.zeros((n, 2))
positions[-1] = (n, 0)
def interrupt():
    time.sleep(1)
    global asked
    asked = time.monotonic()
    os.kill(os.getpid(), signal.SIGINT)
threading.Thread(target=interrupt, daemon=True).start()
try:
    velmor.layout_arrays(edges, positions, fixed=[0, n - 1], method="sweeps")
    print("finished")
except KeyboardInterrupt:
    print("KeyboardInterrupt after", time.monotonic() - asked)
"""
    done = run_python(code)
    assert done.returncode == 0, done.stderr
    assert done.stdout.startswith("KeyboardInterrupt after"), done.stdout
    assert float(done.stdout.split()[-1]) < 10, done.stdout


def test_report_tells_crossings_shared_positions_and_loose_parts():
    K5 = nx.complete_graph(5)
    pentagram = {k: (math.cos(4 * math.pi * k / 5), math.sin(4 * math.pi * k / 5)) for k in K5}
    assert velmor.report(K5, pentagram, fixed=list(K5))["crossing_pairs"] == 5

    G = nx.disjoint_union(nx.octahedral_graph(), nx.path_graph(3))
    pos = planar_positions(G)
    pos[7] = pos[6]
    told = velmor.report(G, pos, fixed=list(range(6)))
    assert told["nodes_sharing_a_position"] == 2
    assert told["parts_without_fixed_node"] == 1
    assert told["border_convex"] is None

    laid = velmor.tutte_layout(nx.icosahedral_graph(), border="circle", method="direct")
    told = velmor.report(nx.icosahedral_graph(), laid)
    assert told["largest_residual"] < 1e-6 and told["crossings_counted"]


@pytest.mark.parametrize("scale, center", [(2.0, None), (1.0, (3.0, -1.0)), (None, (5.0, 5.0)),
                                           (None, None)])
def test_scale_and_center_rescale_as_networkx_does(scale, center):
    G, pos = graph_case("dodecahedron")
    computed = velmor.tutte_layout(G, pos=pos)
    rescaled = velmor.tutte_layout(G, pos=pos, scale=scale, center=center)
    xy = np.array([computed[n] for n in G])
    if scale is not None:
        expected = nx.rescale_layout(xy.copy(), scale=scale) + np.array(center or (0, 0))
    elif center is not None:
        expected = xy - xy.mean(axis=0) + np.array(center)
    else:
        expected = xy
    got = np.array([rescaled[n] for n in G])
    assert np.allclose(got, expected, rtol=0, atol=1e-12)
    if scale is not None:
        assert math.isclose(np.abs(got - (center or (0, 0))).max(), scale)


def test_info_gives_the_fixed_nodes_and_each_border_in_contour_order():
    G, pos = graph_case("two components")
    laid, info = velmor.tutte_layout(G, pos=pos, return_info=True)
    assert all(np.array_equal(laid[n], p) for n, p in velmor.tutte_layout(G, pos=pos).items())
    _, tool_fixed = tool_layout(G, pos)
    assert info["fixed"] == [n for n in G if n in tool_fixed]
    assert len(info["borders"]) == 2
    assert sorted(n for border in info["borders"] for n in border) == sorted(info["fixed"])
    for border in info["borders"]:
        for a, b in zip(border, border[1:] + border[:1]):
            assert G.has_edge(a, b), (a, b)
    assert info["method"] == "factorisation" and info["distance"] < 1e-6
    assert set(info["completion"]) == {"components", "faces", "nodes", "edges"}

    _, swept = velmor.tutte_layout(G, pos=pos, method="sweeps", return_info=True)
    assert swept["method"] == "sweeps" and swept["sweeps"] > 0 and swept["distance"] >= 0

    _, exact = velmor.tutte_layout(G, pos=pos, method="direct", return_info=True)
    assert exact["method"] == "factorisation" and exact["sweeps"] == 0
    assert exact["distance"] < 1e-6

    given = [11, 3, 0]
    _, held = velmor.tutte_layout(G, pos=pos, fixed=given, return_info=True)
    assert held["fixed"] == [0, 3, 11] and held["borders"] == []


def octahedron_with_a_neighbour_on_the_lowest_node():
    G = nx.octahedral_graph()
    pos = {n: tuple(float(c) for c in p) for n, p in nx.planar_layout(G).items()}
    lowest = min(G, key=lambda n: pos[n][1])
    pos[next(iter(G[lowest]))] = pos[lowest]
    return G, pos


def test_contour_problems_are_layout_warnings_not_output(capfd):
    assert issubclass(velmor.LayoutWarning, UserWarning)
    G, pos = octahedron_with_a_neighbour_on_the_lowest_node()
    spot = re.escape("the initial drawing puts nodes on one spot (the contour's first node and "
                     "1 neighbour)")
    with pytest.warns(velmor.LayoutWarning, match=spot):
        velmor.tutte_layout(G, pos=pos)
    with pytest.warns(velmor.LayoutWarning, match=spot):
        velmor.layout_arrays(np.array(list(G.edges())), np.array([pos[n] for n in G]))
    with pytest.warns(velmor.LayoutWarning, match=spot):
        velmor.report(G, pos)
    with warnings.catch_warnings():
        warnings.simplefilter("error", velmor.LayoutWarning)
        with pytest.raises(velmor.LayoutWarning):
            velmor.tutte_layout(G, pos=pos)
        clean, clean_pos = graph_case("icosahedron")
        velmor.tutte_layout(clean, pos=clean_pos)
        velmor.report(clean, clean_pos)
    assert capfd.readouterr().out == ""


def test_report_tells_planarity_connectivity_and_the_starts_crossings():
    K5 = nx.complete_graph(5)
    pentagram = {k: (math.cos(4 * math.pi * k / 5), math.sin(4 * math.pi * k / 5)) for k in K5}
    told = velmor.report(K5, pentagram, fixed=list(K5), start=pentagram)
    assert told["planar"] is False
    assert told["start_crossings"] == 5 and told["start_crossings_counted"] is True

    # The doubled and looped octahedron of GRAPHS has an edge more than a
    # planar graph of 6 nodes can; this one doubles edges it has.
    G = nx.MultiGraph(nx.octahedral_graph())
    G.add_edges_from([(0, 1), (0, 1), (2, 4), (4, 4)])
    pos = planar_positions(G)
    told = velmor.report(G, velmor.tutte_layout(G, pos=pos), start=pos)
    assert told["planar"] is True and told["start_crossings"] == 0
    assert isinstance(told["connectivity"], int)
    assert velmor.report(G, pos)["start_crossings"] is None
    assert velmor.report(*graph_case("multigraph with a loop"))["planar"] is False


def test_node_ids_and_position_types_do_not_change_the_layout():
    G, pos = graph_case("icosahedron")
    expected = velmor.tutte_layout(G, pos=pos)
    renamed = {0: 5, 5: 0, 3: "three", 7: (7,), 11: 11.5}
    H = nx.relabel_nodes(G, lambda n: renamed.get(n, n))
    # Single-precision positions are read as the values they hold.
    rounded = {n: np.array(p, dtype=np.float32) for n, p in pos.items()}
    from_rounded = velmor.tutte_layout(G, pos={n: p.astype(float) for n, p in rounded.items()})
    for positions, want in (({renamed.get(n, n): list(p) for n, p in pos.items()}, expected),
                            ({renamed.get(n, n): np.array(p) for n, p in pos.items()}, expected),
                            ({renamed.get(n, n): p for n, p in rounded.items()}, from_rounded)):
        ours = velmor.tutte_layout(H, pos=positions)
        assert all(np.array_equal(ours[renamed.get(n, n)], want[n]) for n in G)


def test_threads_zero_is_the_default():
    G, pos = graph_case("icosahedron")
    for method in ("sweeps", "direct"):
        ours = velmor.tutte_layout(G, pos=pos, method=method, threads=0)
        theirs = velmor.tutte_layout(G, pos=pos, method=method)
        assert all(np.array_equal(ours[n], theirs[n]) for n in G), method


def test_version_is_the_tools():
    shown = subprocess.run([TOOL, "--version"], capture_output=True, text=True, check=True).stdout
    assert shown.split() == ["velmor-layout", velmor.__version__]


def test_sweeps_stopped_far_from_the_solution_warn_how_far():
    G, pos = unit_lattice_gathered()
    with pytest.warns(velmor.LayoutWarning, match=r"the sweeps stopped about 0\.\d+ of the drawing's size"):
        velmor.tutte_layout(G, pos=pos, method="sweeps")
    with warnings.catch_warnings():
        warnings.simplefilter("error", velmor.LayoutWarning)
        velmor.tutte_layout(G, pos=pos)


# ---- meshes ----


def jittered_grid(n=7, seed=3):
    """A flat disk: an n x n grid of squares' corners, the inner ones moved a
    little, each square split into two triangles, counter-clockwise."""
    rng = np.random.default_rng(seed)
    i, j = np.meshgrid(np.arange(n), np.arange(n), indexing="xy")
    V = np.column_stack([i.ravel(), j.ravel(), np.zeros(n * n)]).astype(float) / (n - 1)
    inner = (i.ravel() % (n - 1) != 0) & (j.ravel() % (n - 1) != 0)
    V[inner, :2] += rng.uniform(-0.3, 0.3, (inner.sum(), 2)) / (n - 1)
    F = []
    for y in range(n - 1):
        for x in range(n - 1):
            a = y * n + x
            F += [[a, a + 1, a + n + 1], [a, a + n + 1, a + n]]
    return V, np.array(F), ~inner


def tetrahedron():
    V = np.array([[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 1]], dtype=float)
    F = np.array([[0, 2, 1], [0, 1, 3], [0, 3, 2], [1, 2, 3]])
    return V, F


def test_a_flat_disk_on_its_own_border_comes_back_under_mean_value_weights():
    # Mean-value coordinates reproduce every point from its neighbours in
    # the plane; uniform weights pull the moved vertices back to the
    # neighbours' mean.
    V, F, rim = jittered_grid()
    UV = velmor.parameterize(V, F, fixed=rim)
    assert np.allclose(UV, V[:, :2], rtol=0, atol=1e-12)
    uniform = velmor.parameterize(V, F, fixed=rim, weights="uniform")
    assert np.abs(uniform - V[:, :2]).max() > 1e-3
    moved = velmor.parameterize(V, F, fixed=np.flatnonzero(rim), uv=2 * V[:, :2])
    assert np.allclose(moved, 2 * V[:, :2], rtol=0, atol=1e-12)


def test_square_corners_go_where_they_are_asked_and_the_border_onto_the_square():
    V, F, rim = jittered_grid()
    corners = [0, 6, 48, 42]
    UV, info = velmor.parameterize(V, F, border="square", corners=corners, return_info=True)
    assert np.allclose(UV[corners], [[0, 0], [1, 0], [1, 1], [0, 1]], rtol=0, atol=1e-12)
    border = info["borders"][0]
    assert sorted(border) == sorted(np.flatnonzero(rim))
    on_side = np.isclose(UV[border], 0, atol=1e-12) | np.isclose(UV[border], 1, atol=1e-12)
    assert on_side.any(axis=1).all()
    assert info["flipped_faces"] == 0 and info["zero_area_faces"] == 0 and info["border_convex"]
    for key in ("vertices", "faces", "components", "border_vertices", "holes", "seam_edges",
                "unreferenced", "weights", "border", "method", "angle_distortion",
                "area_distortion"):
        assert key in info, key
    assert (info["vertices"], info["faces"], info["components"]) == (49, 72, 1)


def test_polygon_rows_are_the_triangles_fan():
    V, F, rim = jittered_grid(n=4)
    quads = [[r[0], r[1], r[2], s[2]] for r, s in zip(F[::2], F[1::2])]
    UV = velmor.parameterize(V, quads, fixed=rim)
    assert np.allclose(UV, V[:, :2], rtol=0, atol=1e-12)


def write_off(path, V, F):
    rows = ["OFF", "%d %d 0" % (len(V), len(F))]
    rows += [" ".join(repr(float(c)) for c in v) for v in V]
    rows += [" ".join(str(c) for c in [len(f), *f]) for f in F]
    path.write_text("\n".join(rows) + "\n")


def test_parameterize_gives_what_the_tool_writes(tmp_path):
    V, F, _ = jittered_grid()
    V[:, 2] = np.sin(3 * V[:, 0]) * V[:, 1]
    write_off(tmp_path / "disk.off", V, F)
    subprocess.run([TOOL, "disk.off", "-o", "disk.obj", "--weights", "cotangent", "-q"],
                   cwd=tmp_path, check=True)
    vt = [line.split()[1:3] for line in (tmp_path / "disk.obj").read_text().splitlines()
          if line.startswith("vt ")]
    assert np.array_equal(np.array(vt, dtype=float),
                          velmor.parameterize(V, F, weights="cotangent"))
    assert np.array_equal(velmor.read_mesh(str(tmp_path / "disk.off"))[0], V)


@pytest.mark.parametrize("extension", ["obj", "ply", "off"])
def test_meshes_read_back_as_written_to_the_last_digit(tmp_path, extension):
    V, F, _ = jittered_grid(n=4)
    V[:, 2] = 0.1234567890123
    UV = velmor.parameterize(V, F)
    path = str(tmp_path / ("disk." + extension))
    velmor.write_mesh(path, V, F, uv=UV)
    V2, F2 = velmor.read_mesh(path)
    assert np.array_equal(F2, F)
    # OFF has no uv of its own: the uv are its positions.
    expected = np.column_stack([UV, np.zeros(len(V))]) if extension == "off" else V
    assert np.array_equal(V2, expected)
    mixed = [[0, 1, 5, 4], [1, 2, 6], [1, 6, 5]]
    velmor.write_mesh(path, V[:7], mixed, uv=np.zeros((7, 2)))
    assert [list(f) for f in velmor.read_mesh(path)[1]] == mixed


def test_a_seam_cut_gives_the_cut_mesh_with_its_uv():
    V, F = tetrahedron()
    UV, info = velmor.parameterize(V, F, cut="auto", return_info=True)
    assert info["seam_edges"] > 0
    assert UV.shape == (len(info["uv_vertices"]), 2) and len(UV) > len(V)
    assert np.array_equal(np.asarray(info["uv_vertices"])[:len(V)], np.arange(len(V)))
    assert info["flipped_faces"] == 0


@pytest.mark.parametrize("call, message", [
    (lambda V, F: velmor.parameterize(V[:, :1], F), r"\(N, 3\) or \(N, 2\)"),
    (lambda V, F: velmor.parameterize(V, F + 100), "face 0 has corner 100"),
    (lambda V, F: velmor.parameterize(V, [[0, 1]]), "face 0 has fewer than 3 corners"),
    (lambda V, F: velmor.parameterize(V, F, weights="cot"), 'weights is "uniform"'),
    (lambda V, F: velmor.parameterize(V, F, border="keep"), 'border is "circle" or "square"'),
    (lambda V, F: velmor.parameterize(V, F, spacing="wide"), 'spacing is "length" or "even"'),
    (lambda V, F: velmor.parameterize(V, F, method="sweeps"), 'method is "auto"'),
    (lambda V, F: velmor.parameterize(V, F, cut="yes"), 'cut is "none" or "auto"'),
    (lambda V, F: velmor.parameterize(V, F, corners=[0, 6, 48, 42]), 'border="square"'),
    (lambda V, F: velmor.parameterize(V, F, uv=V[:, :2]), "it works with fixed"),
    (lambda V, F: velmor.parameterize(V, F, fixed=[99]), "vertex 99 in fixed"),
    (lambda V, F: velmor.parameterize(*tetrahedron()), "closed.*cut=\"auto\""),
    (lambda V, F: velmor.parameterize(*tetrahedron(), cut="auto"), "return_info=True"),
    (lambda V, F: velmor.write_mesh("disk.gml", V, F, uv=V[:, :2]), "extension of disk.gml"),
    (lambda V, F: velmor.write_mesh("disk.obj", V, F), "give uv"),
    (lambda V, F: velmor.read_mesh("no-such-mesh.off"), "no-such-mesh.off"),
])
def test_mesh_errors_are_value_errors_with_the_librarys_messages(call, message):
    V, F, _ = jittered_grid()
    with pytest.raises(ValueError, match=message):
        call(V, F)


def png_size(path):
    """Width and height from a PNG's header, after checking its signature."""
    data = path.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR"
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def test_draw_writes_the_tools_pictures_labelled_and_marked(tmp_path):
    import xml.etree.ElementTree as ET
    # A square with both diagonals, which cross, a fifth node on a corner.
    G = nx.Graph([("a", "b"), ("b", "c"), ("c", "d"), ("d", "a"), ("a", "c"), ("b", "d"),
                  ("e", "b")])
    G.nodes["a"]["name"] = "alice"
    G.nodes["b"]["label"] = "Bob"
    pos = {"a": (0, 0), "b": (1, 0), "c": (1, 1), "d": (0, 1), "e": (0, 0)}
    velmor.draw(G, pos, str(tmp_path / "g.svg"))
    svg = (tmp_path / "g.svg").read_text()
    ET.fromstring(svg)
    for words in (">alice</text>", ">Bob</text>", ">c</text>", "<title>a--c \u00d7 b--d</title>",
                  "<title>a, e</title>", ">crossing edges<", ">fixed<"):
        assert words in svg
    velmor.draw(G, pos, str(tmp_path / "plain.svg"), labels="none", marks=False)
    plain = (tmp_path / "plain.svg").read_text()
    assert ">alice</text>" not in plain and 'class="marks' not in plain

    velmor.draw(G, pos, str(tmp_path / "g.PNG"), size=300)
    assert max(png_size(tmp_path / "g.PNG")) == 300


def test_draw_writes_the_interactive_page(tmp_path):
    import base64, html.parser
    G = nx.Graph([("a", "b"), ("b", "c"), ("c", "d"), ("d", "a"), ("a", "c"), ("b", "d")])
    G.nodes["a"]["name"] = "alice"
    velmor.draw(G, {"a": (0, 0), "b": (1, 0), "c": (1, 1), "d": (0, 1)},
                str(tmp_path / "g.HTML"), labels="none")

    class Data(html.parser.HTMLParser):
        found, current = {}, None
        def handle_starttag(self, tag, attrs):
            self.current = dict(attrs).get("id") if tag == "script" else None
        def handle_endtag(self, tag):
            self.current = None
        def handle_data(self, data):
            if self.current and self.current.startswith("velmor-"):
                self.found[self.current[7:]] = self.found.get(self.current[7:], "") + data
    data = Data()
    data.feed((tmp_path / "g.HTML").read_text())
    assert json.loads(data.found["facts"])["report"]["crossing_pairs"] == 1
    assert json.loads(data.found["ids"]) == ["a", "b", "c", "d"], "found by id whatever labels says"
    assert json.loads(data.found["attributes"]) == {"names": ["name"],
                                                    "values": [["alice", None, None, None]]}
    positions = np.frombuffer(base64.b64decode(data.found["positions"]), "<f4")
    assert positions.tolist() == [0, 0, 1, 0, 1, 1, 0, 1]
    diagonals = sorted(i for i, e in enumerate(G.edges()) if set(e) in ({"a", "c"}, {"b", "d"}))
    assert np.frombuffer(base64.b64decode(data.found["crossing-edges"]), "<u4").tolist() == diagonals


def test_draw_paints_a_large_graph_as_a_density_image(tmp_path):
    G = nx.grid_2d_graph(200, 200)
    velmor.draw(G, grid_positions(G), str(tmp_path / "grid.svg"))
    svg = (tmp_path / "grid.svg").read_text()
    assert 'href="data:image/png;base64,iVBORw0KGgo' in svg
    assert "<circle" not in svg.split('class="legend"')[0]
    velmor.draw(G, grid_positions(G), str(tmp_path / "grid.png"), size=500)
    assert max(png_size(tmp_path / "grid.png")) == 500


@pytest.mark.parametrize("path, options, error, message", [
    ("g.gif", {}, ValueError, "cannot tell a picture format .* name the file .png, .svg or .html"),
    ("g.png", {"size": 3}, ValueError, "size is a number from 16 to 32767"),
    ("g.png", {"labels": "names"}, ValueError, "labels is \"auto\", \"ids\" or \"none\""),
    ("missing/g.png", {}, OSError, "No such file"),
])
def test_draw_errors(tmp_path, path, options, error, message):
    G = nx.path_graph(3)
    with pytest.raises(error, match=message):
        velmor.draw(G, {0: (0, 0), 1: (1, 0), 2: (1, 1)}, str(tmp_path / path), **options)


def write_mesh_to(path):
    V, F, _ = jittered_grid(n=30)
    velmor.write_mesh(str(path), V, F, uv=V[:, :2])


def draw_to(path):
    G = nx.grid_2d_graph(30, 30)
    velmor.draw(G, grid_positions(G), str(path))


@pytest.mark.parametrize("write, name", [
    (write_mesh_to, "disk.obj"), (write_mesh_to, "disk.ply"),
    (draw_to, "g.svg"), (draw_to, "g.png"), (draw_to, "g.html"),
])
def test_a_file_that_cannot_be_written_stays_as_it_was_with_nothing_beside_it(
        tmp_path, write, name):
    target = tmp_path / name
    target.write_bytes(b"previous\n")
    target.chmod(0o444)
    with pytest.raises(PermissionError, match=re.escape(f"{target}: cannot write: Permission denied")):
        write(target)
    assert target.read_bytes() == b"previous\n" and os.listdir(tmp_path) == [name]

    # A write that fails once started: the file size limit stops it part way.
    target.chmod(0o644)
    soft, hard = resource.getrlimit(resource.RLIMIT_FSIZE)
    resource.setrlimit(resource.RLIMIT_FSIZE, (4096, hard))
    try:
        with pytest.raises(OSError, match="cannot write: File too large"):
            write(target)
    finally:
        resource.setrlimit(resource.RLIMIT_FSIZE, (soft, hard))
    assert target.read_bytes() == b"previous\n" and os.listdir(tmp_path) == [name]
    write(target)
    assert target.stat().st_size > 4096 and oct(target.stat().st_mode & 0o777) == "0o644"
