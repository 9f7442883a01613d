#!/usr/bin/env bash
# Runs every benchmark program of a build and prints one table of all results.
set -euo pipefail
build="${1:-build/release}"
shopt -s nullglob
benches=("$build"/bin/bench_*)
if [ ${#benches[@]} -eq 0 ]; then
  echo "no benchmarks built in $build/bin" >&2
  exit 1
fi
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
for b in "${benches[@]}"; do
  [ -x "$b" ] || continue
  "$b" --benchmark_format=csv 2>/dev/null | sed '1,/^name,/{/^name,/!d}' | sed '1d' >>"$tmp"
done
awk -F',' '
  function unq(s) { gsub(/^"|"$/, "", s); return s }
  { name[NR]=unq($1); t[NR]=$3; c[NR]=$4; u[NR]=$5; extra[NR]="";
    for (i = 6; i <= NF; i++) if ($i != "" && $i !~ /^"/) extra[NR]=extra[NR] " " $i;
    if (length(name[NR]) > w) w = length(name[NR]) }
  END {
    printf "%-" w "s  %14s  %14s  %s\n", "benchmark", "real", "cpu", "unit"
    for (i = 1; i <= NR; i++) printf "%-" w "s  %14.1f  %14.1f  %s\n", name[i], t[i], c[i], u[i]
  }' "$tmp"
