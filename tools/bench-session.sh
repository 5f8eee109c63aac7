#!/bin/sh
# Times whole runs of the sample session (tools/run-sample.sh's run: the
# bundled data, data/demo.answers, the screen maps written as PNG files),
# each in a fresh scratch directory: with hyperfine where it is installed,
# else a loop of /usr/bin/time. RUNS sets the number of runs (default 20).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVAN_BUILD_DIR:-"$top/build"}
runs=${RUNS:-20}
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvan >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvan-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
scratch="$work/run"

# Untimed before each run: a fresh scratch directory with the map layout
# and the screen's files.
cat >"$work/fresh.sh" <<FRESH
rm -rf "$scratch" && mkdir "$scratch" &&
  cp "$top/data/TAPE71.DAT" "$top/data/station.lst" "$top/data/statmask.bmp" "$scratch/"
FRESH
# Timed: one session, whose normal end is status 1.
cat >"$work/session.sh" <<SESSION
cd "$scratch" || exit 2
QUORVAN_DRIVE_C="$top/data" QUORVAN_SCREEN=png:screens "$build/apps/quorvan" \\
  <"$top/data/demo.answers" >/dev/null 2>&1
test \$? -eq 1
SESSION

if command -v hyperfine >/dev/null 2>&1; then
  hyperfine --warmup 3 --runs "$runs" --prepare "sh $work/fresh.sh" \
    --export-json "$work/times.json" "sh $work/session.sh"
  sed -n 's/.*"median": *\([0-9.e-]*\).*/\1/p' "$work/times.json" | head -n 1 |
    awk '{ printf "median %.3f s\n", $1 }'
else
  : >"$work/times"
  i=0
  while [ "$i" -lt "$runs" ]; do
    sh "$work/fresh.sh"
    /usr/bin/time -f %e -a -o "$work/times" sh "$work/session.sh"
    i=$((i + 1))
  done
  sort -n "$work/times" | awk '{ t[NR] = $1 } END {
    printf "%d runs: median %.2f s, min %.2f s, max %.2f s\n", NR, t[int((NR + 1) / 2)], t[1], t[NR] }'
fi
echo "screen maps of the last run: $(ls "$scratch/screens" | wc -l) PNG files"
