#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once
# optimised, once under AddressSanitizer and UndefinedBehaviorSanitizer; then
# the suites that sweep in parallel under ThreadSanitizer, and every fuzz
# target for VELMOR_FUZZ_SECONDS (default 25) from its seed corpus. Every
# build treats a compiler warning as an error, and the optimised one is also
# checked by clang-format and clang-tidy, its targets' dependencies checked
# for arrows that go up, and its API reference built by Doxygen, where a
# warning is an error.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)

for preset in release sanitize tsan; do
  echo "== $preset"
  cmake --preset "$preset" -DVELMOR_WERROR=ON
  cmake --build --preset "$preset" -j "$jobs"
  if [ "$preset" = release ]; then
    scripts/check-style.sh build/release
    scripts/target-graph.sh --check
    cmake --build --preset release --target docs
  fi
  ctest --preset "$preset" -j "$jobs"
done

echo "== fuzz"
cmake --preset fuzz -DVELMOR_WERROR=ON -DVELMOR_FUZZ_SECONDS="${VELMOR_FUZZ_SECONDS:-25}"
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
