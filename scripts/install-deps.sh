#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libeigen3-dev libboost-graph-dev libsuitesparse-dev libopenblas0-openmp
  libpugixml-dev libxml2-dev nlohmann-json3-dev libsimdjson-dev libcli11-dev libgraphviz-dev libcairo2-dev libfontconfig-dev zlib1g-dev
  libcgal-dev
  graphviz python3-networkx python3-igraph libxml2-utils
  pybind11-dev python3-pybind11 python3-numpy python3-pytest python3-scipy
  python3-venv python3-pip python3-setuptools python3-wheel
  clang libclang-rt-dev libomp-dev clang-format clang-tidy
  time stress-ng doxygen
  petsc-dev openmpi-bin libptscotch-dev
  # The interactive page's tests drive Chromium.
  chromium
)

# The interactive page's script is bundled from npm packages when io is
# built. A machine may have Node.js from elsewhere than Debian, with its own
# npm, which Debian's npm package conflicts with: only a missing program is
# installed.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
