#!/usr/bin/env bash
# Installs what is missing, builds, and lays out the example mesh with the
# plug-in, drawing the result.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
build/release/tools/velmor-layout examples/mesh.graphml -o build/release/mesh-layout.graphml \
  --png build/release/mesh-layout.png
echo "picture: build/release/mesh-layout.png (laid-out graph: build/release/mesh-layout.graphml)"
