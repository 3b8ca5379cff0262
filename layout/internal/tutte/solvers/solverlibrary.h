// What the solvers that live in shared libraries of their own share: where
// such a library is found, and how its entry points are looked up. A library
// that the layout must not load before a solve needs it (PETSc and MPI, the
// BLAS behind the factorisation) is opened on first use and kept until the
// process exits.
#ifndef VELMOR_TUTTE_SOLVERS_SOLVERLIBRARY_H
#define VELMOR_TUTTE_SOLVERS_SOLVERLIBRARY_H

#include <string>

#include <dlfcn.h>

namespace vmr::tutte {

// The path of the library file, in the folder of the core library, where it
// is built and installed, so that the tool, the plug-ins and the Python
// module all find it.
std::string solverLibraryPath(const std::string& file);

// Entry point name of the library opened as handle, in f; false when the
// library lacks it.
template <typename F> bool findEntry(void* handle, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(handle, name));
  return f != nullptr;
}

} // namespace vmr::tutte

#endif
