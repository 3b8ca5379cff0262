#!/usr/bin/env python3
"""Writes the small meshes the mesh suites read, each good one as OFF, OBJ,
ASCII PLY and binary PLY (little-endian; the disk big-endian too), the bad
ones as OFF and OBJ. Run it here to write them again: python3 make-corpus.py"""
import math
import struct


def disk():
    """A hexagon fan around a centre, off the axes' round numbers."""
    points = [(0.1234567890123456, -0.2718281828459045, 0.0314159265358979)]
    for k in range(6):
        a = math.pi / 3 * k + 0.1
        points.append((math.cos(a), math.sin(a), 0.1 * math.sin(3 * a)))
    faces = [(0, 1 + k, 1 + (k + 1) % 6) for k in range(6)]
    return points, faces


def holes():
    """A 6 x 3 grid of quadrangles without two of them."""
    points = [(x / 6 + 1e-17 * y, y / 3, 0.01 * x * y) for y in range(4) for x in range(7)]
    faces = []
    for y in range(3):
        for x in range(6):
            if (x, y) in ((1, 1), (4, 1)):
                continue
            a = 7 * y + x
            faces.append((a, a + 1, a + 8, a + 7))
    return points, faces


def two_components():
    """Two squares of two triangles each, apart."""
    square = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
    points = square + [(x + 3.5, y, z + 0.25) for x, y, z in square]
    faces = [(0, 1, 2), (0, 2, 3), (4, 5, 6), (4, 6, 7)]
    return points, faces


def sphere():
    """An octahedron, its faces turned outwards."""
    points = [(1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1)]
    faces = [(0, 2, 4), (2, 1, 4), (1, 3, 4), (3, 0, 4), (2, 0, 5), (1, 2, 5), (3, 1, 5), (0, 3, 5)]
    return points, faces


def triangle():
    return [(0, 0, 0), (1, 0, 0), (0.25, 0.75, 0.5)], [(0, 1, 2)]


def tetra_open():
    """A tetrahedron without its bottom face: three faces and a border of three."""
    points = [(0, 0, 0), (1, 0, 0), (0.5, 0.8660254037844386, 0), (0.5, 0.28867513459481287, 0.8)]
    return points, [(0, 1, 3), (1, 2, 3), (2, 0, 3)]


def nonmanifold_edge():
    """Three triangles on the edge 0-1."""
    points = [(0, 0, 0), (1, 0, 0), (0.5, 1, 0), (0.5, -1, 0), (0.5, 0, 1)]
    return points, [(0, 1, 2), (1, 0, 3), (0, 1, 4)]


def bowtie():
    """Two triangles that meet at vertex 0 only."""
    points = [(0, 0, 0), (1, 0.5, 0), (1, -0.5, 0), (-1, 0.5, 0), (-1, -0.5, 0)]
    return points, [(0, 2, 1), (0, 3, 4)]


def flipped_face():
    """Two triangles that run their shared edge 0-2 the same way."""
    points = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
    return points, [(0, 1, 2), (2, 0, 3)]


def repeated_vertex():
    """A quadrangle that passes vertex 1 twice."""
    points = [(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)]
    return points, [(0, 1, 2, 1), (0, 2, 3)]


def number(x):
    return repr(float(x))


def write_off(name, points, faces):
    with open(name + ".off", "w") as f:
        f.write("OFF\n%d %d 0\n" % (len(points), len(faces)))
        for p in points:
            f.write(" ".join(number(c) for c in p) + "\n")
        for face in faces:
            f.write("%d %s\n" % (len(face), " ".join(str(v) for v in face)))


def write_obj(name, points, faces):
    with open(name + ".obj", "w") as f:
        f.write("# %s\no %s\n" % (name, name))
        for p in points:
            f.write("v " + " ".join(number(c) for c in p) + "\n")
        f.write("g all\ns off\n")
        for face in faces:
            f.write("f " + " ".join(str(v + 1) for v in face) + "\n")


def ply_header(encoding, points, faces):
    return ("ply\nformat %s 1.0\ncomment the mesh corpus\nelement vertex %d\n"
            "property double x\nproperty double y\nproperty double z\n"
            "element face %d\nproperty list uchar int vertex_indices\nend_header\n"
            % (encoding, len(points), len(faces)))


def write_ascii_ply(name, points, faces):
    with open(name + ".ply", "w") as f:
        f.write(ply_header("ascii", points, faces))
        for p in points:
            f.write(" ".join(number(c) for c in p) + "\n")
        for face in faces:
            f.write("%d %s\n" % (len(face), " ".join(str(v) for v in face)))


def write_binary_ply(file_name, points, faces, big_endian=False):
    order = ">" if big_endian else "<"
    encoding = "binary_big_endian" if big_endian else "binary_little_endian"
    with open(file_name, "wb") as f:
        f.write(ply_header(encoding, points, faces).encode())
        for p in points:
            f.write(struct.pack(order + "3d", *p))
        for face in faces:
            f.write(struct.pack(order + "B%di" % len(face), len(face), *face))


GOOD = {"disk": disk, "holes": holes, "two-components": two_components, "sphere": sphere,
        "triangle": triangle, "tetra-open": tetra_open}
BAD = {"nonmanifold-edge": nonmanifold_edge, "bowtie": bowtie, "flipped-face": flipped_face,
       "repeated-vertex": repeated_vertex}

for name, mesh in GOOD.items():
    points, faces = mesh()
    write_off(name, points, faces)
    write_obj(name, points, faces)
    write_ascii_ply(name, points, faces)
    write_binary_ply(name + "-binary.ply", points, faces)
write_binary_ply("disk-big-endian.ply", *disk(), big_endian=True)
for name, mesh in BAD.items():
    write_off(name, *mesh())
    write_obj(name, *mesh())
