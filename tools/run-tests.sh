#!/bin/sh
# Builds QUORVAN, with warnings as errors, and runs every test.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVAN_BUILD_DIR:-"$top/build"}
cmake -S "$top" -B "$build" -DQUORVAN_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
