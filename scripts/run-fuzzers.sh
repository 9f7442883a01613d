#!/usr/bin/env bash
# Runs every libFuzzer target of a build for a set number of seconds each, from its own
# seeds (fuzz/corpus/<target>) and the real files of its kind in the tree.
set -euo pipefail
build="${1:-build/fuzz}"
seconds="${2:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
shopt -s nullglob

# Real files that a target reads in the game, as further seeds (fuzz/seeds.tsv).
seeds_of() {
  awk -F '\t' -v t="$1" -v root="$root" '!/^#/ && $1 == t { print root "/" $2 }' "$root/fuzz/seeds.tsv"
}

# Structured inputs (JSON, recordings, saves, pictures) reach their faults only when large
# (a hundred thousand brackets deep, a few hundred thousand members wide): up to 4 MB. The
# text checks keep libFuzzer's default.
max_len_of() {
  case "$1" in
    CoreTextInputFuzz | InputScriptFuzz) echo 4096 ;;
    *) echo 4194304 ;;
  esac
}

# Wide JSON once took the square of its width to read (two targets ran past their 10 s on
# 4.7 MB): every target first reads one object of 300,000 members (4.6 MB) within the same
# time-out, and says how long it took.
wide="$build/wide-input"
mkdir -p "$wide"
python3 -c '
import sys
members = ",".join("\"m%d\":%d" % (i, i) for i in range(300000))
open(sys.argv[1], "w").write("{" + members + "}")
' "$wide/wide-object.json"

status=0
for f in "$build"/bin/fuzz_* "$build"/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  target=${name#fuzz_}
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  dirs=("$corpus")
  [ -d "$root/fuzz/corpus/$target" ] && dirs+=("$root/fuzz/corpus/$target")
  while IFS= read -r extra; do
    [ -d "$extra" ] && dirs+=("$extra")
  done < <(seeds_of "$target")
  # What a run finds (crash-*, leak-*, ...) goes beside its corpus, not into the source tree.
  artifacts="$build/artifacts/$target"
  mkdir -p "$artifacts"
  start=$(date +%s%N)
  if "$f" -timeout=10 -rss_limit_mb=2048 -runs=1 "$wide/wide-object.json" >"$artifacts/wide.log" 2>&1; then
    echo "== $name read the $(stat -c %s "$wide/wide-object.json")-byte wide object in $((($(date +%s%N) - start) / 1000000)) ms"
  else
    echo "== $name: the wide object failed or took longer than 10 s"
    cat "$artifacts/wide.log"
    status=1
  fi
  echo "== $name (${seconds}s, inputs up to $(max_len_of "$target") bytes)"
  "$f" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len_of "$target")" \
    -artifact_prefix="$artifacts/" "${dirs[@]}" || status=1
done
exit $status
