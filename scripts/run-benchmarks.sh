#!/usr/bin/env bash
# Runs every benchmark program of a build, measures the game's cold start and the peak
# memory of the game and of the simulator, and prints one table: the headline figures,
# one line each with its unit, then every benchmark's own line.
set -euo pipefail
build="${1:-build/release}"
bin="$build/bin"
shopt -s nullglob
benches=("$bin"/bench_*)
if [ ${#benches[@]} -eq 0 ]; then
  echo "no benchmarks built in $bin" >&2
  exit 1
fi
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for b in "${benches[@]}"; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "running $name ..." >&2
  if ! "$b" --benchmark_format=console --benchmark_out_format=json --benchmark_out="$work/$name.json" \
      >/dev/null 2>"$work/$name.log"; then
    echo "$name failed; its log:" >&2
    cat "$work/$name.log" >&2
    exit 1
  fi
done
echo "measuring the cold start and the peak memory ..." >&2
python3 "$(dirname "$0")/bench-table.py" "$bin" "$work"
