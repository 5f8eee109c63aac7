#!/bin/sh
# The sanitizer and fuzz runs of CI:
#   sanitize  every test and the sample session built with the address and
#             undefined-behaviour sanitizers (GCC, build dir build-asan);
#   fuzz      the fuzz targets of tests/fuzz built with Clang and libFuzzer,
#             everything instrumented (build-fuzz): the tests run there too,
#             then each target is fuzzed from its corpus for FUZZ_SECONDS
#             (60) seconds, all at once.
# Both by default, warnings as errors. Any sanitizer report, failing test or
# fuzz finding fails the run; what a fuzzer found is kept in
# build-fuzz/fuzz-findings.
#
#   tools/run-fuzz-and-sanitizers.sh [sanitize] [fuzz]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
asan_build=${QUORVAN_ASAN_BUILD_DIR:-"$top/build-asan"}
fuzz_build=${QUORVAN_FUZZ_BUILD_DIR:-"$top/build-fuzz"}
seconds=${FUZZ_SECONDS:-60}
clang=${QUORVAN_CLANG:-clang++-16}
jobs=$(nproc)
steps=${*:-sanitize fuzz}

# Reports go to files of their own, so that one from a program that a test
# runs is seen even when the test does not look at its output.
reports=$(mktemp -d "${TMPDIR:-/tmp}/quorvan-sanitizers.XXXXXX")
export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1"

no_reports() {
  if [ -n "$(ls "$reports")" ]; then
    for report in "$reports"/*; do
      echo "== $report"
      cat "$report"
    done
    echo "$1: sanitizer reports above" >&2
    exit 1
  fi
}

sanitize() {
  flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
  cmake -S "$top" -B "$asan_build" -DQUORVAN_WERROR=ON -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
  cmake --build "$asan_build" -j "$jobs"
  ctest --test-dir "$asan_build" --output-on-failure -j "$jobs"
  no_reports "tests with the sanitizers"
  session="$asan_build/sample-session.log"
  QUORVAN_BUILD_DIR="$asan_build" "$top/tools/run-sample.sh" >"$session" 2>&1 || true
  if ! grep -q "quorvan ended with status 1 (" "$session"; then
    cat "$session"
    echo "the sample session with the sanitizers did not end normally" >&2
    exit 1
  fi
  no_reports "the sample session with the sanitizers"
  echo "sanitizers: the tests and the sample session ran without a report"
}

fuzz() {
  CXX="$clang" cmake -S "$top" -B "$fuzz_build" -DQUORVAN_WERROR=ON -DQUORVAN_FUZZ=ON >/dev/null
  cmake --build "$fuzz_build" -j "$jobs"
  ctest --test-dir "$fuzz_build" --output-on-failure -j "$jobs"
  no_reports "tests of the Clang build with the sanitizers"

  # The fuzzers report on their own standard error.
  unset ASAN_OPTIONS UBSAN_OPTIONS
  findings="$fuzz_build/fuzz-findings"
  mkdir -p "$findings"
  pids=""
  for target in "$top"/tests/fuzz/corpus/*/; do
    name=$(basename "$target")
    work="$fuzz_build/fuzz-corpus/$name"
    mkdir -p "$work"
    # New inputs go to the work corpus; the committed one is only read.
    "$fuzz_build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 \
      -dict="$top/tests/fuzz/quorvan.dict" -artifact_prefix="$findings/$name-" \
      -print_final_stats=1 "$work" "$target" >"$findings/$name.log" 2>&1 &
    pids="$pids $!:$name"
  done
  failed=""
  for entry in $pids; do
    name=${entry#*:}
    if wait "${entry%%:*}"; then
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$findings/$name.log")
      echo "fuzz_$name: $runs inputs in $seconds s, nothing found"
    else
      tail -n 60 "$findings/$name.log"
      failed="$failed $name"
    fi
  done
  if [ -n "$failed" ]; then
    echo "fuzzing found faults in:$failed (inputs in $findings)" >&2
    exit 1
  fi
}

for step in $steps; do
  case "$step" in
    sanitize) sanitize ;;
    fuzz) fuzz ;;
    *) echo "unknown step $step: sanitize or fuzz" >&2; exit 2 ;;
  esac
done
rm -rf "$reports"
