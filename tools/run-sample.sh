#!/bin/sh
# Builds QUORVAN and runs it on the bundled sample data.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVAN_BUILD_DIR:-"$top/build"}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvan quorvan87
echo "built $build/apps/quorvan and $build/apps/quorvan87"
