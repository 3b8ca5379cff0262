"""Builds the Python module velmor with the project's CMake: the module and the
shared libraries it loads, and nothing else (no tool, tests or benchmarks).

The libraries go into the folder velmor.libs beside the module, whose rpath
($ORIGIN/velmor.libs) finds them there, so that the wheel works wherever pip
puts it. The version is the CMake project's.
"""
import os
import re
import subprocess
import sys
from pathlib import Path

import pybind11
from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = Path(__file__).resolve().parent
LIBRARY_FOLDER = "velmor.libs"
# What the module needs of cmake --install (cmake/VelmorInstall.cmake).
COMPONENTS = ("libraries", "python")


def project_version():
    text = (SOURCE / "CMakeLists.txt").read_text()
    return re.search(r"project\(Velmor VERSION ([0-9.]+)", text).group(1)


def parallel_build():
    """CMake's own CMAKE_BUILD_PARALLEL_LEVEL when set, else one job per core
    this process may run on."""
    if "CMAKE_BUILD_PARALLEL_LEVEL" in os.environ:
        return []
    return ["--parallel", str(len(os.sched_getaffinity(0)))]


def run(*command):
    print(" ".join(command), flush=True)
    subprocess.run(command, check=True)


def replace_links_by_their_files(folder):
    """A wheel holds no symbolic links: each library keeps the name the loader
    asks for (its soname) and the file it stood for."""
    for link in [p for p in folder.iterdir() if p.is_symlink()]:
        target = link.resolve()
        link.unlink()
        if target.exists():
            target.rename(link)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = Path(self.build_temp).resolve() / "cmake"
        wheel_root = Path(self.get_ext_fullpath(ext.name)).resolve().parent
        run("cmake", "-S", str(SOURCE), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
            "-DVELMOR_BUILD_TESTS=OFF", "-DVELMOR_BUILD_BENCHMARKS=OFF",
            f"-DPython3_EXECUTABLE={sys.executable}", f"-Dpybind11_DIR={pybind11.get_cmake_dir()}",
            f"-DCMAKE_INSTALL_PREFIX={wheel_root}", f"-DCMAKE_INSTALL_LIBDIR={LIBRARY_FOLDER}",
            "-DVELMOR_PYTHON_INSTALL_DIR=.")
        run("cmake", "--build", str(build), "--target", "velmor", *parallel_build())
        for component in COMPONENTS:
            run("cmake", "--install", str(build), "--component", component)
        replace_links_by_their_files(wheel_root / LIBRARY_FOLDER)


setup(
    version=project_version(),
    packages=[],
    ext_modules=[Extension("velmor", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
)
