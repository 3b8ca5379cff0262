#!/usr/bin/env bash
# Installs what is missing, builds what a user runs (the preset "user": no
# tests, no benchmarks), and lays out the example mesh, drawing the result.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset user
cmake --build --preset user -j "$(nproc)"
build/user/tools/velmor-layout examples/mesh.graphml -o build/user/mesh-layout.graphml \
  --png build/user/mesh-layout.png
echo "picture: build/user/mesh-layout.png (laid-out graph: build/user/mesh-layout.graphml)"
