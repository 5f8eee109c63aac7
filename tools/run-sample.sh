#!/bin/sh
# Builds QUORVAN and runs it on the bundled sample data, answering its
# dialogue from data/demo.answers, in a fresh scratch directory.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVAN_BUILD_DIR:-"$top/build"}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvan quorvan87
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvan-sample.XXXXXX")
cp "$top/data/TAPE71.DAT" "$top/data/station.lst" "$top/data/statmask.bmp" "$scratch/"
cd "$scratch"
status=0
# The input files are read from drive C, which is the bundled data; the
# screen maps go to PNG files unless QUORVAN_SCREEN says otherwise.
QUORVAN_DRIVE_C="$top/data" QUORVAN_SCREEN="${QUORVAN_SCREEN:-png:screens}" \
  "$build/apps/quorvan" <"$top/data/demo.answers" || status=$?
echo
echo "quorvan ended with status $status (1 is its normal end); its files in $scratch:"
ls -l "$scratch"
echo
echo "print file, the maps:   $scratch/QUORVN.OUT"
echo "data file, the values: $scratch/DISPLAY.OUT"
if [ -d "$scratch/screens" ]; then
  echo "screen maps:           $scratch/screens/screen-*.png"
fi
