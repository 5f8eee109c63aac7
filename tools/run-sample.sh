#!/bin/sh
# Builds QUORVAN and runs it on the bundled sample data, in a fresh scratch
# directory, answering its dialogue from data/demo.answers (demo-none.answers
# for a screen that shows no map). The screen maps go where QUORVAN_SCREEN
# says: png:screens when it is unset or empty.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVAN_BUILD_DIR:-"$top/build"}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvan quorvan87
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvan-sample.XXXXXX")
cp "$top/data/TAPE71.DAT" "$top/data/station.lst" "$top/data/statmask.bmp" "$scratch/"
cd "$scratch"

# The answers depend on the screen: one that shows no map waits for Enter
# after each of its two messages per map, a window or PNG files read no
# answer. So auto is settled here, as the program settles it: a window
# where a display is named, else none.
screen=${QUORVAN_SCREEN:-png:screens}
from_auto=no
if [ "$screen" = auto ]; then
  from_auto=yes
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then screen=window; else screen=none; fi
fi

status=0
run() {
  answers=demo.answers
  [ "$screen" = none ] && answers=demo-none.answers
  [ "$screen" = window ] && echo "The screen maps show in a window: press a key in it to go on." >&2
  # The input files are read from drive C, which is the bundled data.
  QUORVAN_DRIVE_C="$top/data" QUORVAN_SCREEN="$screen" \
    "$build/apps/quorvan" <"$top/data/$answers" || status=$?
}
run
# Status 2 is a screen refused at the start, before anything is read or
# written: auto then goes on without a window, as in the program.
if [ "$status" = 2 ] && [ "$from_auto" = yes ] && [ "$screen" = window ]; then
  echo "No window: QUORVAN_SCREEN=auto goes on as none." >&2
  status=0
  screen=none
  run
fi
echo
echo "quorvan ended with status $status (1 is its normal end); its files in $scratch:"
ls -l "$scratch"
echo
echo "print file, the maps:   $scratch/QUORVN.OUT"
echo "data file, the values: $scratch/DISPLAY.OUT"
case $screen in
  png:/*) echo "screen maps:           ${screen#png:}/screen-*.png" ;;
  png:*) echo "screen maps:           $scratch/${screen#png:}/screen-*.png" ;;
esac
