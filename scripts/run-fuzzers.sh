#!/usr/bin/env bash
# Runs every libFuzzer target of a build for a set number of seconds each.
set -euo pipefail
build="${1:-build/fuzz}"
seconds="${2:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
shopt -s nullglob
status=0
for f in "$build"/bin/fuzz_* "$build"/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="$build/corpus/${name#fuzz_}"
  mkdir -p "$corpus"
  seeds="$root/fuzz/corpus/${name#fuzz_}"
  echo "== $name (${seconds}s)"
  if [ -d "$seeds" ]; then
    "$f" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$corpus" "$seeds" || status=1
  else
    "$f" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "$corpus" || status=1
  fi
done
exit $status
