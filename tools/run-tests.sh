#!/bin/sh
# Builds QUORVAN and runs every test.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVAN_BUILD_DIR:-"$top/build"}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
