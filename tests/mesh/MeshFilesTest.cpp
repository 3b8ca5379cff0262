/*
 * Checks that meshes in OFF, OBJ and PLY files are read exactly and written back with their new
 * texture coordinates, and that bad files are refused with an error naming the file and the cause.
 * Reading gives a MeshFile, which carries the mesh and also what else the file held. Writing takes
 * that MeshFile again with a MeshDisks and one u, v pair per disk vertex, so comments, colours and
 * groups can survive. The writing tests then read the result back or compare its full text. Files
 * made here go to the fixture's directory; reference meshes come from a corpus.
 */
#include <velmor/mesh/MeshFiles.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/io/FormatError.h>

#include "../io/IoTestSupport.h"
#include "MeshTestSupport.h"
#include "mesh/MeshFileKept.h"

using namespace vmr::mesh;
using vmr::io::testing::readFile;
using vmr::io::testing::TemporaryDirectory;
using vmr::io::testing::writeFile;
using vmr::mesh::testing::corpusPath;
using vmr::mesh::testing::goodMeshes;

namespace {

// The comparison is exact, with no tolerance, so a coordinate that lost bits on the way fails.
// Faces must also keep their order, their sizes and their first corner. The text in what tells
// which file or variant failed when the call sits in a loop.
void expectSameMesh(const Mesh& expected, const Mesh& actual, const std::string& what) {
  EXPECT_EQ(expected.points, actual.points) << what;
  EXPECT_EQ(expected.faceStart, actual.faceStart) << what;
  EXPECT_EQ(expected.corners, actual.corners) << what;
}

// The mesh as read, solved as it is: every vertex stands for itself.
MeshDisks uncut(const Mesh& mesh) {
  MeshDisks disks;
  disks.mesh = mesh;
  // original has one entry per vertex of disks.mesh and gives the vertex of the source mesh it
  // came from. Code that adds a vertex to the disk must add an entry here too.
  for (Index v = 0; v < mesh.vertexCount(); ++v)
    disks.original.push_back(v);
  return disks;
}

// The disk cut along the spoke from the centre to vertex 1: its last face
// uses a copy of vertex 1, vertex 7.
MeshDisks cutDisk(const Mesh& disk) {
  MeshDisks disks = uncut(disk);
  // The coordinates of vertex 1 are points 3 to 5. They are taken from disk and not from
  // disks.mesh, because a vector may not insert a range of its own elements.
  disks.mesh.points.insert(disks.mesh.points.end(), disk.points.begin() + 3,
                           disk.points.begin() + 6);
  // Vertex 7 is the new last vertex, so this entry lands at original[7] and maps the copy back to
  // vertex 1.
  disks.original.push_back(1);
  // Corner 17 is the last corner of the last of six triangles, 3 * 5 + 2. The check catches a
  // changed corpus file before the cut goes to the wrong place. It is an EXPECT because ASSERT
  // macros return without a value and cannot be used in a function that returns one.
  EXPECT_EQ(disks.mesh.corners[17], 1u);
  disks.mesh.corners[17] = 7;
  return disks;
}

// Values that the shortest decimal text and float would both get wrong in
// their last bits.
std::vector<double> awkwardUv(std::size_t vertices) {
  // The result is interleaved as u0, v0, u1, v1 and so on, two numbers per vertex. For vertex 0
  // that is about 0.3333 and -1.414e-7, so signs and small exponents are exercised as well as long
  // fractions.
  std::vector<double> uv;
  for (std::size_t i = 0; i < vertices; ++i) {
    uv.push_back(1.0 / 3 + 0.1 * double(i));
    uv.push_back(-std::sqrt(double(i) + 2) * 1e-7);
  }
  return uv;
}

// getline drops the newline, and a newline at the end of the text adds no empty last line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// from_chars ignores the locale and stops at the first character that does not belong to the
// number, so "8/1" gives 8. If nothing can be parsed, value is left alone and the result is 0.
double parsed(std::string_view word) {
  double value = 0;
  std::from_chars(word.data(), word.data() + word.size(), value);
  return value;
}

class MeshFilesTest : public ::testing::Test {
protected:
  std::string path(const std::string& name) const { return (directory / name).string(); }

  TemporaryDirectory directory;
};

// The OFF file is the reference for each mesh, and the other encodings must give exactly the same
// numbers.
TEST_F(MeshFilesTest, EveryFormatReadsTheSameMeshInDoublePrecision) {
  for (const std::string name : goodMeshes) {
    const MeshFile off = readMeshFile(corpusPath(name + ".off"));
    EXPECT_EQ(off.format, MeshFormat::OFF);
    for (const std::string other : {".obj", ".ply", "-binary.ply"})
      expectSameMesh(off.mesh, readMeshFile(corpusPath(name + other)).mesh, name + other);
  }
  const MeshFile disk = readMeshFile(corpusPath("disk.off"));
  expectSameMesh(disk.mesh, readMeshFile(corpusPath("disk-big-endian.ply")).mesh, "big-endian");
  // This value has more digits than a float can hold, so it only matches if the reader stays in
  // double throughout.
  EXPECT_EQ(disk.mesh.points[0], 0.1234567890123456);
  EXPECT_EQ(disk.mesh.vertexCount(), 7u);
  EXPECT_EQ(disk.mesh.faceCount(), 6u);
  const MeshFile holes = readMeshFile(corpusPath("holes.obj"));
  // A face with four corners stays one face and is not split into triangles.
  EXPECT_EQ(holes.mesh.faceSize(0), 4u);
  // Point 21 is the x of vertex 7, since 3 * 7 = 21. A value this small must come through as
  // itself and not as zero.
  EXPECT_EQ(holes.mesh.points[21], 1e-17);
}

// The third vertex is in no face. Dropping it would renumber the one after it and give corners 0,
// 1, 2 instead of 0, 1, 3.
TEST_F(MeshFilesTest, UnreferencedVerticesAreKept) {
  writeFile(path("spare.obj"), "v 0 0 0\nv 1 0 0\nv 9 9 9\nv 0 1 0\nf 1 2 4\n");
  const MeshFile file = readMeshFile(path("spare.obj"));
  EXPECT_EQ(file.mesh.vertexCount(), 4u);
  EXPECT_EQ(file.mesh.corners, (std::vector<Index>{0, 1, 3}));
}

// One refused file and the error expected for it. The name becomes part of the test's name, so it
// must be unique and made of letters, digits and underscores.
struct BadFile {
  std::string name;
  std::string file;
  // Written to file, unless file is one of the corpus.
  std::string text;
  // Pieces of the message, each of which must occur in it; the rest of the wording is free.
  std::vector<std::string> says;
  // Counted from 1. Zero means that the error is expected to carry no line number.
  unsigned int line = 0;
  bool inCorpus = false;
};

// Makes a case whose text the test writes into its own directory before reading it.
BadFile written(std::string name, std::string file, std::string text, std::vector<std::string> says,
                unsigned int line = 0) {
  return {std::move(name), std::move(file), std::move(text), std::move(says), line, false};
}

// Makes a case read straight from the corpus, so its text stays empty and nothing is written.
BadFile corpus(std::string name, std::string file, std::vector<std::string> says,
               unsigned int line = 0) {
  return {std::move(name), std::move(file), "", std::move(says), line, true};
}

const std::string triangleVertices = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
// The header promises one face but the text stops after the vertices. Each case appends its own
// face line, good or bad.
const std::string trianglePly = "ply\nformat ascii 1.0\nelement vertex 3\nproperty double x\n"
                                "property double y\nproperty double z\nelement face 1\n"
                                "property list uchar int vertex_indices\nend_header\n"
                                "0 0 0\n1 0 0\n0 1 0\n";

// MeshFilesTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class MeshFileErrorTest : public MeshFilesTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MeshFileErrorTest, NamesTheFileAndWhatIsWrong) {
  const BadFile& bad = GetParam();
  const std::string file = bad.inCorpus ? corpusPath(bad.file) : path(bad.file);
  // The "missing" case is recognised by its name: its file is never created, so the reader meets a
  // path that does not exist.
  if (!bad.inCorpus && bad.name != "missing") writeFile(file, bad.text);
  try {
    readMeshFile(file);
    // FAIL records the failure and returns; it does not throw, so the handler below never sees it.
    // An exception of another type passes the handler and GoogleTest reports it as a failure.
    FAIL() << "read " << bad.file;
  } catch (const vmr::io::FormatError& e) {
    EXPECT_EQ(e.fileName(), file);
    EXPECT_EQ(e.line(), bad.line) << e.what();
    for (const std::string& part : bad.says)
      EXPECT_THAT(e.message(), ::testing::HasSubstr(part));
  }
}

// Vertex numbers in messages follow the format: the same kind of fault is on edge 0 to 1 in OFF
// and 1 to 2 in OBJ, while faces count from 0 in both. In objBack, -1 would be the latest vertex,
// so -4 reaches past the first of three. The NUL cases give std::string a length, since a plain
// literal would end at the first NUL. The endless lines hold 1 << 26 = 67108864 filler bytes plus
// a prefix, just over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshFileErrorTest,
    ::testing::Values(
        written("missing", "none.off", "", {"cannot be read"}),
        written("empty", "empty.off", "", {"is empty"}),
        written("blank", "blank.obj", " \n\t\n", {"is empty"}),
        written("noExtension", "mesh.stl", "solid\n", {"not named as a mesh file"}),
        written("noVertices", "none.obj", "# nothing\n", {"has no vertices"}),
        written("offHeader", "header.off", "hello world\n", {"does not start with an OFF header"}),
        written("offIndex", "index.off", "OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 5\n",
                {"face 0 names a vertex beyond the 3 vertices"}),
        written("offFewCorners", "few.off", "OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n2 0 1\n",
                {"face 0 has 2 corners; a face needs 3 or more"}),
        written("offShortFace", "short.off", "OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1\n",
                {"face 0 cannot be read"}),
        written("offShortVertex", "vertex.off", "OFF\n3 1 0\n0 0 0\n1 0\n0 1 0\n3 0 1 2\n",
                {"vertex 1 cannot be read"}),
        written("offZeroWeight", "weight.off", "4OFF\n3 1 0\n0 0 0 1\n1 0 0 0\n0 1 0 1\n3 0 1 2\n",
                {"vertex 1 has a coordinate that is not a finite number"}),
        written("objIndex", "index.obj", triangleVertices + "f 1 2 9\n",
                {"face 0 (line 4) names vertex 9, but the mesh has 3 vertices"}, 4),
        written("objFewCorners", "few.obj", triangleVertices + "\nf 1 2\n",
                {"face 0 (line 5) has 2 corners"}, 5),
        written("objZero", "zero.obj", triangleVertices + "f 0 1 2\n",
                {"vertex 0: they count from 1"}, 4),
        written("objBack", "back.obj", triangleVertices + "f -4 1 2\n",
                {"vertex -4, but only 3 come before it"}, 4),
        written("objNotNumber", "word.obj", triangleVertices + "f 1 2 x\n",
                {"\"x\", not a whole number"}, 4),
        written("objNan", "nan.obj", "v 0 0 0\nv nan 0 0\n",
                {"vertex 2 has a coordinate that is not a finite number"}, 2),
        written("objShortVertex", "short.obj", "v 0 0\n", {"vertex 1 needs three numbers"}, 1),
        written("objNulByte", "nul.obj", triangleVertices + std::string("f 1 2\0 3\n", 10),
                {"not a text file (NUL byte)"}, 4),
        written("offNulBytes", "nul.off", std::string(4096, '\0'), {"not a text file (NUL byte)"},
                1),
        // A line that never ends is refused before the rest is read.
        written("objEndlessLine", "long.obj", "# " + std::string(std::size_t(1) << 26, '#'),
                {"a line longer than 67108864 bytes is refused"}, 1),
        written("plyEndlessHeaderLine", "long.ply",
                "ply\ncomment " + std::string(std::size_t(1) << 26, 'c'),
                {"a line longer than 67108864 bytes is refused"}, 2),
        written("plySignature", "sign.ply", "plx\n", {"does not start with \"ply\""}, 1),
        written("plyNoEnd", "end.ply", "ply\nformat ascii 1.0\n", {"has no end_header"}),
        written("plyIndex", "index.ply", trianglePly + "3 0 1 7\n",
                {"face 0 names vertex 7, but the mesh has 3"}),
        written("plyNegative", "negative.ply", trianglePly + "3 0 -1 2\n",
                {"face 0 names a negative vertex"}),
        written("plyShort", "short.ply", trianglePly + "3 0 1\n", {"face 0 cannot be read"}),
        written("plyNoPositions", "nox.ply",
                "ply\nformat ascii 1.0\nelement vertex 1\nproperty double y\nend_header\n1\n",
                {"its vertices have no x, y and z"}),
        corpus("nonmanifoldEdgeOff", "nonmanifold-edge.off",
               {"the edge from vertex 0 to 1 is in 3 faces, among them face 0, face 1 and face 2",
                "not manifold"}),
        corpus("nonmanifoldEdgeObj", "nonmanifold-edge.obj",
               {"the edge from vertex 1 to 2 is in 3 faces", "face 2 (line 12)"}, 12),
        corpus("bowtie", "bowtie.obj",
               {"vertex 1's faces are not one fan: face 0 (line 10) and face 1 (line 11)"}, 11),
        corpus("flipped", "flipped-face.off",
               {"the edge from vertex 0 to 2 runs the same way in face 0 and face 1",
                "not oriented alike"}),
        corpus("repeated", "repeated-vertex.obj",
               {"face 0 (line 9) passes vertex 2 more than once"}, 9)),
    [](const ::testing::TestParamInfo<BadFile>& info) { return info.param.name; });

// Writes the same disk in each format, whole and cut. The formats show the cut differently: PLY
// and OFF store the cut mesh, while OBJ keeps the original vertices and shows the cut only in its
// texture indices.
TEST_F(MeshFilesTest, WrittenFilesReadBackBitForBit) {
  const MeshFile disk = readMeshFile(corpusPath("disk.ply"));
  for (const bool cut : {false, true}) {
    const MeshDisks disks = cut ? cutDisk(disk.mesh) : uncut(disk.mesh);
    // Sized by the disk's vertices, not the file's: 8 pairs when cut and 7 when not, so both sides
    // of the cut get their own pair.
    const std::vector<double> uv = awkwardUv(disks.mesh.vertexCount());
    const std::string what = cut ? "cut" : "uncut";

    writeMeshFile(path("out.ply"), disk, disks, uv);
    const MeshFile ply = readMeshFile(path("out.ply"));
    EXPECT_EQ(ply.mesh.corners, disks.mesh.corners) << what;
    EXPECT_EQ(ply.mesh.points, disks.mesh.points) << what;
    const std::vector<PlyProperty>& properties = ply.kept->ply.vertexProperties;
    // An ASSERT, because the loop below indexes both entries. They are u and v, in that order; the
    // positions are not listed among these properties.
    ASSERT_EQ(properties.size(), 2u);
    for (std::size_t i = 0; i < disks.mesh.vertexCount(); ++i) {
      EXPECT_EQ(properties[0].values[i], uv[2 * i]) << what << " u " << i;
      EXPECT_EQ(properties[1].values[i], uv[2 * i + 1]) << what << " v " << i;
    }

    // In OFF the texture coordinates take the place of the positions, as x and y with z at 0, so
    // the 3D shape cannot be read back from this file.
    writeMeshFile(path("out.off"), disk, disks, uv, MeshFormat::OFF);
    const MeshFile off = readMeshFile(path("out.off"));
    EXPECT_EQ(off.mesh.corners, disks.mesh.corners) << what;
    ASSERT_EQ(off.mesh.vertexCount(), disks.mesh.vertexCount());
    for (std::size_t i = 0; i < disks.mesh.vertexCount(); ++i) {
      EXPECT_EQ(off.mesh.points[3 * i], uv[2 * i]) << what;
      EXPECT_EQ(off.mesh.points[3 * i + 1], uv[2 * i + 1]) << what;
      EXPECT_EQ(off.mesh.points[3 * i + 2], 0.0) << what;
    }

    writeMeshFile(path("out.obj"), disk, disks, uv, MeshFormat::OBJ);
    const MeshFile obj = readMeshFile(path("out.obj"));
    // Compared with disk.mesh and not disks.mesh, because the copied vertex must not show up as an
    // extra v line.
    expectSameMesh(disk.mesh, obj.mesh, what + " obj");
    std::vector<double> vt;
    std::vector<Index> textureCorners;
    // The vt lines and the texture part of each corner are taken from the text itself, as the
    // comparison above covers only positions and faces.
    for (const std::string& line : linesOf(readFile(path("out.obj")))) {
      std::istringstream words(line);
      std::string word;
      words >> word;
      if (word == "vt")
        for (int k = 0; k < 2 && words >> word; ++k)
          vt.push_back(parsed(word));
      // The texture index stands after the first slash and counts from 1. The cut corner, vertex 7
      // and a copy of vertex 1, is written with position 2 and texture 8, which becomes 7 again
      // here.
      if (word == "f")
        while (words >> word)
          textureCorners.push_back(Index(parsed(word.substr(word.find('/') + 1)) - 1));
    }
    EXPECT_EQ(vt, uv) << what;
    EXPECT_EQ(textureCorners, disks.mesh.corners) << what;
  }
}

// Other lines keep their order and the vertex lines keep their exact text, colours included. The
// old vt line goes away.
TEST_F(MeshFilesTest, ObjKeepsItsOtherLinesAndNormals) {
  writeFile(path("in.obj"), "# made by hand\r\n"
                            "mtllib skin.mtl\n"
                            "o patch\n"
                            "v 0.0 0.0 0.0 1 0 0\n"
                            "v 1.0 0.0 0.0 0 1 0\n"
                            "v 0.1 0.7 0.0 0 0 1\n"
                            "v 1.0 1.0 0.5 1 1 1\n"
                            "vt 0.5 0.5\n"
                            "vn 0 0 1\n"
                            "g left\n"
                            "usemtl red\n"
                            "s 1\n"
                            "f 1/1/1 2/1/1 3/1/1\n"
                            "g right\n"
                            "usemtl blue\n"
                            "f 2//-1 4//-1 3//-1\n"
                            "# end\n");
  const MeshFile file = readMeshFile(path("in.obj"));
  writeMeshFile(path("out.obj"), file, uncut(file.mesh), {0, 0, 1, 0, 0.25, 0.5, 1, 1});
  // Line ends come out as a plain newline even where the input had a carriage return. The v lines
  // and new vt lines stand together just before the first face. Corners gain their texture index,
  // and the relative normal -1 becomes 1, the only normal, so "2//-1" is now "2/2/1".
  EXPECT_EQ(readFile(path("out.obj")), "# made by hand\n"
                                       "mtllib skin.mtl\n"
                                       "o patch\n"
                                       "vn 0 0 1\n"
                                       "g left\n"
                                       "usemtl red\n"
                                       "s 1\n"
                                       "v 0.0 0.0 0.0 1 0 0\n"
                                       "v 1.0 0.0 0.0 0 1 0\n"
                                       "v 0.1 0.7 0.0 0 0 1\n"
                                       "v 1.0 1.0 0.5 1 1 1\n"
                                       "vt 0.0 0.0\n"
                                       "vt 1.0 0.0\n"
                                       "vt 0.25 0.5\n"
                                       "vt 1.0 1.0\n"
                                       "f 1/1/1 2/2/1 3/3/1\n"
                                       "g right\n"
                                       "usemtl blue\n"
                                       "f 2/2/1 4/4/1 3/3/1\n"
                                       "# end\n");
}

TEST_F(MeshFilesTest, PlyKeepsItsEncodingCommentsAndProperties) {
  const MeshFile big = readMeshFile(corpusPath("disk-big-endian.ply"));
  EXPECT_TRUE(big.binary);
  // The disk has seven vertices, hence seven pairs.
  writeMeshFile(path("big.ply"), big, uncut(big.mesh), awkwardUv(7));
  const std::string written = readFile(path("big.ply"));
  EXPECT_THAT(written,
              ::testing::HasSubstr("format binary_big_endian 1.0\ncomment the mesh corpus\n"));
  expectSameMesh(big.mesh, readMeshFile(path("big.ply")).mesh, "big-endian");

  // The input already has a property u, of type float and without a v, and further properties on
  // both vertices and faces.
  writeFile(path("colours.ply"), "ply\nformat ascii 1.0\ncomment scanned\nobj_info pass 2\n"
                                 "element vertex 3\nproperty float x\nproperty float y\n"
                                 "property float z\nproperty uchar red\nproperty float u\n"
                                 "element face 1\nproperty list uchar int vertex_indices\n"
                                 "property int material\nend_header\n"
                                 "0 0 0 10 0.5\n1 0 0 20 0.5\n0.1 0.7 0 255 0.5\n3 0 1 2 -7\n");
  const MeshFile colours = readMeshFile(path("colours.ply"));
  // Point 7 is the y of vertex 2. The file declares it as float, so the text 0.7 is first rounded
  // to float and then widened.
  EXPECT_EQ(colours.mesh.points[7], double(0.7f));
  MeshDisks disks = uncut(colours.mesh);
  writeMeshFile(path("colours-out.ply"), colours, disks, {0, 0, 1, 0, 0.25, 0.5});
  // Positions are now declared double, and their digits show the widened floats, such as
  // 0.10000000149011612 for 0.1. The old u is replaced by the new values instead of being kept
  // beside them, and v follows it. The red and material values are unchanged.
  EXPECT_EQ(readFile(path("colours-out.ply")),
            "ply\nformat ascii 1.0\ncomment scanned\nobj_info pass 2\n"
            "element vertex 3\nproperty double x\nproperty double y\nproperty double z\n"
            "property uchar red\nproperty double u\nproperty double v\n"
            "element face 1\nproperty list uchar int vertex_indices\nproperty int material\n"
            "end_header\n"
            "0.0 0.0 0.0 10 0.0 0.0\n1.0 0.0 0.0 20 1.0 0.0\n"
            "0.10000000149011612 0.699999988079071 0.0 255 0.25 0.5\n"
            "3 0 1 2 -7\n");
}

// Covers little-endian PLY and a mesh with faces of more than three corners.
TEST_F(MeshFilesTest, BinaryPlyStaysBinary) {
  const MeshFile file = readMeshFile(corpusPath("holes-binary.ply"));
  EXPECT_TRUE(file.binary);
  const MeshDisks disks = uncut(file.mesh);
  const std::vector<double> uv = awkwardUv(file.mesh.vertexCount());
  writeMeshFile(path("holes.ply"), file, disks, uv);
  EXPECT_THAT(readFile(path("holes.ply")),
              ::testing::HasSubstr("format binary_little_endian 1.0\n"));
  const MeshFile back = readMeshFile(path("holes.ply"));
  EXPECT_TRUE(back.binary);
  expectSameMesh(file.mesh, back.mesh, "binary");
  // Property 0 is u and property 1 is v, so entry i must equal uv[2 * i + 1].
  const std::vector<double>& v = back.kept->ply.vertexProperties.at(1).values;
  for (std::size_t i = 0; i < v.size(); ++i)
    EXPECT_EQ(v[i], uv[2 * i + 1]);
}

// The colours follow the coordinates on each vertex line and must stay with their vertex when u, v
// and 0 replace x, y and z.
TEST_F(MeshFilesTest, OffKeepsVertexColours) {
  writeFile(path("in.off"), "COFF\n3 1 0\n0 0 0 255 0 0\n1 0 0 0 255 0\n0 1 0 0 0 255\n3 0 1 2\n");
  const MeshFile file = readMeshFile(path("in.off"));
  writeMeshFile(path("out.off"), file, uncut(file.mesh), {0, 0, 1, 0, 0, 1});
  EXPECT_EQ(readFile(path("out.off")),
            "COFF\n3 1 0\n0.0 0.0 0 255 0 0\n1.0 0.0 0 0 255 0\n0.0 1.0 0 0 0 255\n3 0 1 2\n");
}

// Binary OFF is big-endian words: counts, float coordinates, then each
// face's size, corners and colour count (here one colour value).
TEST_F(MeshFilesTest, BinaryOffReadsEveryFace) {
  std::string bytes = "OFF BINARY\n";
  // Shifting from the top byte down gives big-endian order on any host: 3 becomes the bytes 0, 0,
  // 0, 3.
  const auto word = [&](std::uint32_t w) {
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes += char((w >> shift) & 0xff);
  };
  // The float's bits are copied unchanged into a word, so that it goes through the same byte order
  // as the integers.
  const auto real = [&](float f) { word(std::bit_cast<std::uint32_t>(f)); };
  // Four vertices, two faces and no edges.
  for (const std::uint32_t count : {4u, 2u, 0u})
    word(count);
  for (const float c : {0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 1.f, 1.f, 0.5f, 0.f, 1.f, 0.f})
    real(c);
  // Two faces are needed here. A reader that did not step over the first face's colour would take
  // it for the size of the second.
  for (const std::vector<std::uint32_t>& face : {std::vector<std::uint32_t>{0, 1, 2}, {0, 2, 3}}) {
    word(3);
    for (const std::uint32_t v : face)
      word(v);
    word(1);
    real(0.25f);
  }
  writeFile(path("binary.off"), bytes);
  const Mesh m = readMeshFile(path("binary.off")).mesh;
  ASSERT_EQ(m.faceCount(), 2u);
  EXPECT_EQ(m.corners, (std::vector<Index>{0, 1, 2, 0, 2, 3}));
  // Point 8 is the z of vertex 2. One half is exact in float, so equality holds after widening.
  EXPECT_EQ(m.points[8], 0.5);
}

// A successful write replaces the old content completely, and a refused one leaves the existing
// file's mesh as it was.
TEST_F(MeshFilesTest, WritingReplacesTheFileWhole) {
  const MeshFile file = readMeshFile(corpusPath("triangle.obj"));
  writeFile(path("out.obj"), "old");
  writeMeshFile(path("out.obj"), file, uncut(file.mesh), awkwardUv(3));
  EXPECT_EQ(readMeshFile(path("out.obj")).mesh.points, file.mesh.points);
  // Only out.obj may be in the directory, so a helper file used while writing must be gone by the
  // end.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_THROW(writeMeshFile(path("no/such/folder/out.obj"), file, uncut(file.mesh), awkwardUv(3)),
               std::runtime_error);
  // Three vertices need six numbers and this gives four. The check after it shows that the earlier
  // file can still be read with the same points.
  EXPECT_THROW(writeMeshFile(path("out.obj"), file, uncut(file.mesh), awkwardUv(2)),
               std::invalid_argument);
  EXPECT_EQ(readMeshFile(path("out.obj")).mesh.points, file.mesh.points);
}

// Only the last dot of the file name counts: "a/b.c/bunny.OBJ" is OBJ, while the dot in the folder
// "dir.ply" says nothing about the file bunny. Unknown or absent endings give nullopt and do not
// throw.
TEST(MeshFormatNames, ComeFromNamesAndExtensionsInAnyCase) {
  for (const MeshFormat format : {MeshFormat::OFF, MeshFormat::OBJ, MeshFormat::PLY})
    EXPECT_EQ(meshFormatFromName(meshFormatName(format)), format);
  EXPECT_EQ(meshFormatFromName("Ply"), MeshFormat::PLY);
  EXPECT_EQ(meshFormatFromName("stl"), std::nullopt);
  EXPECT_EQ(meshFormatFromExtension("a/b.c/bunny.OBJ"), MeshFormat::OBJ);
  EXPECT_EQ(meshFormatFromExtension("bunny.off"), MeshFormat::OFF);
  EXPECT_EQ(meshFormatFromExtension("dir.ply/bunny"), std::nullopt);
  EXPECT_EQ(meshFormatFromExtension("bunny"), std::nullopt);
}

} // namespace
