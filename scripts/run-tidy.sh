#!/usr/bin/env bash
# Runs the checks of .clang-tidy over every file of src, tests and bench that the build
# compiles; prints what they find and exits 1 when they find anything.
# Usage: run-tidy.sh <build folder> [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
jobs="${2:-$(nproc)}"
# The build's flags are g++'s: the ones clang does not know are no finding of ours.
set +e
run-clang-tidy -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
  "$PWD/(src|tests|bench)/" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' | grep -v '^clang-tidy'
status=${PIPESTATUS[0]}
set -e
exit "$status"
