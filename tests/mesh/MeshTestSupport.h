// Helpers shared by the mesh suites: the corpus of small meshes in data/.
#ifndef VELMOR_TESTS_MESH_MESHTESTSUPPORT_H
#define VELMOR_TESTS_MESH_MESHTESTSUPPORT_H

#include <string>

namespace vmr::mesh::testing {

// A file of the corpus (data/make-corpus.py says what each holds), as
// "disk.off", "holes-binary.ply".
inline std::string corpusPath(const std::string& name) {
  return std::string(VELMOR_SOURCE_DIR) + "/tests/mesh/data/" + name;
}

// The good meshes, each as name.off, name.obj, name.ply and name-binary.ply.
inline const char* const goodMeshes[] = {"disk",   "holes",    "two-components",
                                         "sphere", "triangle", "tetra-open"};

} // namespace vmr::mesh::testing

#endif
