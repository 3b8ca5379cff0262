#!/usr/bin/env bash
# Installs what is missing, builds, and shows the plug-in as the framework
# sees it after loading.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"
build/release/tools/velmor-plugins build/release/plugins
