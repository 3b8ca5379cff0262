#!/usr/bin/env bash
# Fails on C++ that clang-format would change, and on any clang-tidy finding
# in the project's own code (tests, benchmarks and fuzz targets aside), read
# through the compile commands of BUILD_DIR (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}

echo "== clang-format"
git ls-files -z '*.cpp' '*.h' '*.cxx' | xargs -0 clang-format --dry-run --Werror

echo "== clang-tidy"
# clang does not know some of g++'s flags: it reads a copy of the compile
# commands without them.
commands=$(mktemp -d)
trap 'rm -rf "$commands"' EXIT
sed -e 's/ -fno-gnu-unique//g' "$build/compile_commands.json" > "$commands/compile_commands.json"
run-clang-tidy -p "$commands" -j "$(nproc)" -quiet '^((?!/tests/|/bench/|/fuzz/|/_deps/).)*$' \
  > "$build/clang-tidy.log" 2>&1 || {
  grep -E 'warning:|error:' -A3 "$build/clang-tidy.log" || tail -40 "$build/clang-tidy.log"
  echo "clang-tidy found problems; the whole log is $build/clang-tidy.log" >&2
  exit 1
}
