// velmor-layout on mesh files: the uv it writes in each format, the report,
// the pictures, and the errors on bad meshes and on options that do not fit.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <velmor/mesh/Mesh.h>

#include "MeshSamples.h"
#include "ToolFixture.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using vmr::mesh::Mesh;
using vmr::test::Result;
using vmr::test::slurp;
using vmr::test::spit;
using vmr::test::Tool;

// Runs velmor-layout on small triangle meshes and checks the uv, report, pictures and error text
// that come back. Sample meshes are built in memory, turned into OFF text and put in the fixture's
// directory, where the tool is run on them by file name. What it wrote is then read back as text
// or JSON and compared with numbers known from how the mesh was built. Tests whose run must
// succeed check the exit status before they trust an output file. A table of cases at the end
// covers options that do not fit the input.
std::string off(const Mesh& m) {
  std::ostringstream text;
  // Seventeen significant digits bring a double back exactly, so the tool reads the very
  // coordinates the test later compares with at 1e-12.
  text.precision(17);
  text << "OFF\n" << m.vertexCount() << ' ' << m.faceCount() << " 0\n";
  for (std::size_t v = 0; v < m.vertexCount(); ++v)
    text << m.points[3 * v] << ' ' << m.points[3 * v + 1] << ' ' << m.points[3 * v + 2] << '\n';
  for (std::size_t f = 0; f < m.faceCount(); ++f) {
    text << m.faceSize(f);
    for (const vmr::mesh::Index* c = m.faceBegin(f); c != m.faceEnd(f); ++c)
      text << ' ' << *c;
    text << '\n';
  }
  return text.str();
}

// A flat 6 x 6 grid, its inner vertices moved off the grid: every inner
// vertex is the mean-value combination of its neighbours, so a border kept
// where it is brings the rest back to where it was.
Mesh flatDisk() {
  // The tests count on 7 x 7 = 49 vertices and 72 triangles here, numbered row by row, so that 0,
  // 6, 48 and 42 are the corners.
  Mesh m = samples::grid(6);
  for (std::size_t v = 0; v < m.vertexCount(); ++v) {
    const double x = m.points[3 * v], y = m.points[3 * v + 1];
    // The rim must stay on the square, since it is what the tool keeps fixed. The exact comparison
    // relies on the grid's rim coordinates being exactly 0 or 6.
    if (x == 0 || y == 0 || x == 6 || y == 6) continue;
    // The shift comes from the vertex number, so it is irregular yet the same in each run, and at
    // most 0.3 along either axis.
    m.points[3 * v] += 0.3 * std::sin(3.1 * double(v));
    m.points[3 * v + 1] += 0.3 * std::cos(1.7 * double(v));
  }
  return m;
}

// The same disk bent in z, so that its uv is not its xy.
Mesh bentDisk() {
  // Only z changes, by 0.1 x², which is 0 at x = 0 and 3.6 at x = 6. Vertex numbers and faces stay
  // those of the flat disk.
  Mesh m = flatDisk();
  for (std::size_t v = 0; v < m.vertexCount(); ++v)
    m.points[3 * v + 2] = 0.1 * m.points[3 * v] * m.points[3 * v];
  return m;
}

// The rows of lines that start with key, as numbers.
std::vector<std::vector<double>> rows(const std::string& text, const std::string& key) {
  std::vector<std::vector<double>> found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The space after the key keeps "v" from also matching the "vt" lines of an OBJ file.
    if (!line.starts_with(key + " ")) continue;
    std::istringstream words(line.substr(key.size()));
    found.emplace_back();
    // Reading stops at the first word that is not a number, and a line without numbers still gives
    // an empty row, so the row count is the line count.
    for (double x; words >> x;)
      found.back().push_back(x);
  }
  return found;
}

class ToolMesh : public Tool {
protected:
  void write(const std::string& name, const Mesh& m) const { spit(dir / name, off(m)); }
  nlohmann::json report(const std::vector<std::string>& args) const {
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--report", "report.json"});
    const Result r = run(all);
    // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and cannot
    // be used in a function that returns one. After a failed run the parse below is still tried.
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(slurp(dir / "report.json"));
  }
};

TEST_F(ToolMesh, AnObjGetsAVtPerVertexAndTheFileBorderKeepsAFlatDiskWhereItIs) {
  const Mesh disk = flatDisk();
  write("disk.off", disk);
  const Result r = run({"disk.off", "-o", "disk.obj", "--fixed", "input"});
  ASSERT_EQ(r.status, 0) << r.err;
  // MatchesRegex must match the whole of stderr, so one more line of output would fail here. Only
  // the time is left open.
  EXPECT_THAT(r.err, MatchesRegex("velmor-layout: disk.off: 49 vertices, 72 faces, mean-value "
                                  "weights, Tutte parameterisation by factorisation in .* s\n"));
  const std::string obj = slurp(dir / "disk.obj");
  const auto vt = rows(obj, "vt");
  ASSERT_EQ(vt.size(), disk.vertexCount());
  for (std::size_t v = 0; v < vt.size(); ++v) {
    EXPECT_NEAR(vt[v][0], disk.points[3 * v], 1e-12) << v;
    EXPECT_NEAR(vt[v][1], disk.points[3 * v + 1], 1e-12) << v;
  }
  EXPECT_EQ(rows(obj, "v").size(), disk.vertexCount());
  // OBJ counts from 1, so this is the triangle of vertices 0, 1 and 8, the first in a grid of 7
  // vertices per row. Each corner has the same number for position and uv because nothing was cut.
  EXPECT_THAT(obj, HasSubstr("\nf 1/1 2/2 9/9\n"));
}

TEST_F(ToolMesh, PlyGetsUAndVAndOffTheUvAsItsPositions) {
  write("disk.off", bentDisk());
  ASSERT_EQ(run({"disk.off", "-o", "disk.obj", "-q"}).status, 0);
  const auto vt = rows(slurp(dir / "disk.obj"), "vt");
  ASSERT_EQ(run({"disk.off", "-o", "disk.ply", "-q"}).status, 0);
  const std::string ply = slurp(dir / "disk.ply");
  // The number type of u and v is left open, but v has to follow u directly.
  EXPECT_THAT(ply, MatchesRegex("(.|\n)*property [a-z0-9]+ u\nproperty [a-z0-9]+ v\n(.|\n)*"));
  ASSERT_EQ(run({"disk.off", "-o", "flat.off", "-q"}).status, 0);
  std::istringstream flat(slurp(dir / "flat.off"));
  std::string header;
  std::size_t vertices = 0, faces = 0, edges = 0;
  flat >> header >> vertices >> faces >> edges;
  ASSERT_EQ(vertices, vt.size());
  for (std::size_t v = 0; v < vertices; ++v) {
    // z starts at 1 so that a file that ends early fails the check below: a read from an exhausted
    // stream leaves the variable as it was.
    double u = 0, w = 0, z = 1;
    flat >> u >> w >> z;
    // Compared exactly, so separate runs on the same input must give the same uv and both formats
    // must write it with the same value.
    EXPECT_EQ(u, vt[v][0]) << v;
    EXPECT_EQ(w, vt[v][1]) << v;
    EXPECT_EQ(z, 0) << v;
  }
}

TEST_F(ToolMesh, SquareCornersGoWhereTheyAreAsked) {
  write("disk.off", bentDisk());
  ASSERT_EQ(
      run({"disk.off", "-o", "disk.obj", "--border", "square", "--corners", "0,6,48,42"}).status,
      0);
  const auto vt = rows(slurp(dir / "disk.obj"), "vt");
  ASSERT_EQ(vt.size(), 49u);
  const std::vector<std::vector<double>> corners{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // The corners in order around the border: with 7 vertices per row, 6 ends the first row, 42 = 6
  // * 7 starts the last and 48 ends it. They go to the unit square's corners in the same order.
  const int asked[] = {0, 6, 48, 42};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(vt[asked[k]][0], corners[k][0], 1e-12) << asked[k];
    EXPECT_NEAR(vt[asked[k]][1], corners[k][1], 1e-12) << asked[k];
  }
}

TEST_F(ToolMesh, TheReportTellsTheMeshAndWhatTheParameterisationDid) {
  // The disk with a square taken out of its middle and a disk apart.
  Mesh m = bentDisk();
  Mesh holed;
  // All points are copied, so the face indices stay valid. The four vertices round the missing
  // square are still used by its neighbours, which is why none is unreferenced.
  holed.points = m.points;
  // Faces come two to a square, so f / 2 is the square's number. Number 14 = 2 * 6 + 2 is the
  // third square of the third row, and faces 28 and 29 are left out.
  for (std::size_t f = 0; f < m.faceCount(); ++f)
    if (f / 2 != 14) holed.addFace({m.faceBegin(f)[0], m.faceBegin(f)[1], m.faceBegin(f)[2]});
  write("holed.off", samples::joined(holed, samples::grid(2)));
  const nlohmann::json j = report({"holed.off", "--weights", "uniform"});
  // 49 + 9 vertices, and 72 - 2 + 8 faces.
  EXPECT_EQ(j["vertices"], 58);
  EXPECT_EQ(j["faces"], 78);
  EXPECT_EQ(j["components"], 2);
  // The outer rims only, 4 * 6 and 4 * 2. The four vertices round the hole are not counted, as the
  // hole is closed and they are solved for.
  EXPECT_EQ(j["border_vertices"], 24 + 8);
  EXPECT_EQ(j["holes"], 1);
  EXPECT_EQ(j["seam_edges"], 0);
  EXPECT_EQ(j["unreferenced"], 0);
  EXPECT_EQ(j["weights"], "uniform");
  EXPECT_EQ(j["border"], "circle");
  EXPECT_EQ(j["method"], "factorisation");
  // The vertices inside the two borders and the one that closes the hole;
  // "auto" in one process.
  EXPECT_EQ(j["solve"], nlohmann::json({{"unknowns", 58 - 24 - 8 + 1},
                                        {"ranks", 1},
                                        {"team", 1},
                                        {"launched_ranks", 1},
                                        {"iterations", 0},
                                        {"reason", "one-rank"}}));
  EXPECT_EQ(j["flipped_faces"], 0);
  EXPECT_EQ(j["zero_area_faces"], 0);
  EXPECT_EQ(j["border_convex"], true);
  EXPECT_GT(j["angle_distortion"]["max"].get<double>(), 0);
  EXPECT_LE(j["angle_distortion"]["mean"].get<double>(),
            j["angle_distortion"]["max"].get<double>());
  EXPECT_GT(j["area_distortion"]["max"].get<double>(), 0);
  EXPECT_TRUE(j["seconds"].contains("solve"));
  EXPECT_EQ(j["problems"], nlohmann::json::array());
  // Run again without --weights, so the summary line also shows that mean-value is the default.
  const Result r = run({"holed.off"});
  EXPECT_THAT(r.err, HasSubstr("58 vertices, 78 faces, 2 components, 1 hole closed, mean-value"));
}

TEST_F(ToolMesh, AClosedMeshIsCutOpenOnlyWhenAsked) {
  write("octahedron.off", samples::octahedron());
  const Result refused = run({"octahedron.off", "-o", "out.obj"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.err, HasSubstr("octahedron.off: "));
  EXPECT_THAT(refused.err, HasSubstr("is closed, so it has no border; give --cut auto"));
  const Result cut = run({"octahedron.off", "-o", "out.obj", "--cut", "auto"});
  ASSERT_EQ(cut.status, 0) << cut.err;
  EXPECT_THAT(cut.err, HasSubstr(", a seam of "));
  // An octahedron has 6 vertices. Cutting along the seam gives vertices on it a second uv, so
  // there must be more than 6 vt lines.
  EXPECT_GT(rows(slurp(dir / "out.obj"), "vt").size(), 6u) << "the seam's vertices twice";
  write("torus.off", samples::torus(6, 5));
  // Even with --cut auto a torus is refused, with the genus given as the reason.
  const Result torus = run({"torus.off", "--cut", "auto"});
  EXPECT_EQ(torus.status, 1);
  EXPECT_THAT(torus.err, HasSubstr("genus 1"));
}

TEST_F(ToolMesh, BadMeshesAreRefusedNamingTheEdgeOrVertex) {
  // A third triangle on the edge (0, 1) of two.
  spit(dir / "fin.off", "OFF\n5 3 0\n0 0 0\n1 0 0\n0 1 0\n0 -1 0\n0 0 1\n3 0 1 2\n3 1 0 3\n"
                        "3 0 1 4\n");
  const Result fin = run({"fin.off"});
  EXPECT_EQ(fin.status, 1);
  EXPECT_THAT(fin.err, MatchesRegex("velmor-layout: fin.off.*edge.*\n"));
  EXPECT_THAT(fin.err, HasSubstr("1"));
  // One face of four corners, 0 1 2 1, that comes to vertex 1 twice.
  spit(dir / "twice.off", "OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n4 0 1 2 1\n");
  const Result twice = run({"twice.off"});
  EXPECT_EQ(twice.status, 1);
  EXPECT_THAT(twice.err, MatchesRegex("velmor-layout: twice.off.*vertex 1.*\n"));
}

TEST_F(ToolMesh, PicturesDrawTheFacesByDistortionWithALegend) {
  write("disk.off", bentDisk());
  const Result r = run({"disk.off", "--svg", "disk.svg", "--png", "disk.png"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string svg = slurp(dir / "disk.svg");
  EXPECT_THAT(svg, HasSubstr("class=\"faces\""));
  EXPECT_THAT(svg, HasSubstr("angle distortion"));
  EXPECT_THAT(svg, testing::Not(HasSubstr("<circle"))) << "no node dots on a mesh";
  // A PNG file begins with a byte that is not text, followed by the letters PNG, so the comparison
  // starts at the second byte.
  EXPECT_EQ(slurp(dir / "disk.png").substr(1, 3), "PNG");
}

struct Refusal {
  std::string name;
  std::vector<std::string> args;
  // In these cases 2 is for options that do not fit together or do not fit the kind of input, and
  // 1 for a corner that can only be judged once the mesh has been read.
  int status;
  std::string message;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal.
// It shows a failing case by its name.
void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

class MeshRefusals : public ToolMesh, public testing::WithParamInterface<Refusal> {};

TEST_P(MeshRefusals, SayWhatFits) {
  // Written for each case, also for those that lay out a graph and never name it.
  write("disk.off", flatDisk());
  const Result r = run(GetParam().args);
  EXPECT_EQ(r.status, GetParam().status) << r.err;
  EXPECT_THAT(r.err, HasSubstr(GetParam().message));
  // Matters for the case that asks for out.gml: a refused run must not leave the file behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "out.gml"));
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. The message is matched as a part of stderr, so it need only hold the
// words that tell the cases apart.
INSTANTIATE_TEST_SUITE_P(
    Options, MeshRefusals,
    testing::Values(
        Refusal{"WeightsOnAGraph",
                {(vmr::test::examples / "wheel.gml").string(), "--weights", "uniform"},
                2,
                "--weights works with a mesh (an OFF, OBJ or PLY file), not with the graph"},
        Refusal{"SquareOnAGraph",
                {(vmr::test::examples / "wheel.gml").string(), "--border", "square"},
                2,
                "--border square works with a mesh"},
        Refusal{"MeshFormatForAGraph",
                {(vmr::test::examples / "wheel.gml").string(), "--to", "obj"},
                2,
                "--to obj writes a mesh"},
        Refusal{"GraphFormatForAMesh",
                {"disk.off", "-o", "out.gml"},
                2,
                "a mesh is written as off, obj or ply, not as a graph (out.gml)"},
        Refusal{
            "GraphOption", {"disk.off", "--initial", "planar"}, 2, "--initial works with a graph"},
        Refusal{"GraphMarks", {"disk.off", "--no-marks"}, 2, "--no-marks works with a graph"},
        Refusal{"PageOfAMesh", {"disk.off", "--html", "disk.html"}, 2, "--html works with a graph"},
        Refusal{"CornersWithoutSquare",
                {"disk.off", "--corners", "0,6,48,42"},
                2,
                "it works with --border square"},
        Refusal{"ThreeCorners",
                {"disk.off", "--border", "square", "--corners", "0,6,48"},
                2,
                "--corners is four vertex indices"},
        Refusal{"CornerPastTheMesh",
                {"disk.off", "--border", "square", "--corners", "0,6,48,99"},
                1,
                "--corners names vertex 99, past the last of its 49 vertices"},
        Refusal{"BorderWithFixedInput",
                {"disk.off", "--fixed", "input", "--border", "circle"},
                2,
                "with --fixed input it stays where the file puts it"},
        Refusal{"UnknownWeights",
                {"disk.off", "--weights", "harmonic"},
                2,
                "harmonic not in {uniform,mean-value,cotangent}"},
        Refusal{"MeshToStandardOutput", {"disk.off", "-o", "-"}, 2, "a mesh is written to a file"},
        Refusal{"OutputIsTheInput", {"disk.off", "-o", "disk.off"}, 2, "is the input"}),
    [](const auto& info) { return info.param.name; });

} // namespace
