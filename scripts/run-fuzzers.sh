#!/usr/bin/env bash
# Runs every libFuzzer target of a build for a set number of seconds each, from its own
# seeds (fuzz/corpus/<target>) and the real files of its kind in the tree.
set -euo pipefail
build="${1:-build/fuzz}"
seconds="${2:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
shopt -s nullglob

# Real files that a target reads in the game, as further seeds.
seeds_of() {
  case "$1" in
    csv_table) echo "$root/content/csvSheet" ;;
    language_texts) echo "$root/content/i18n" ;;
    picture) echo "$root/content/art" ;;
    input_recording | recording_header | InputScriptFuzz) echo "$root/tests/app/data" ;;
    save_encode | save_loader) echo "$root/tests/app/data/kept-runs" ;;
  esac
}

# Structured inputs (JSON, recordings, saves, pictures) reach their faults only when large
# (a hundred thousand brackets deep): up to 1 MB. The text checks keep libFuzzer's default.
max_len_of() {
  case "$1" in
    CoreTextInputFuzz | InputScriptFuzz) echo 4096 ;;
    *) echo 1048576 ;;
  esac
}

status=0
for f in "$build"/bin/fuzz_* "$build"/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  target=${name#fuzz_}
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  dirs=("$corpus")
  [ -d "$root/fuzz/corpus/$target" ] && dirs+=("$root/fuzz/corpus/$target")
  extra=$(seeds_of "$target")
  [ -n "$extra" ] && [ -d "$extra" ] && dirs+=("$extra")
  # What a run finds (crash-*, leak-*, ...) goes beside its corpus, not into the source tree.
  artifacts="$build/artifacts/$target"
  mkdir -p "$artifacts"
  echo "== $name (${seconds}s, inputs up to $(max_len_of "$target") bytes)"
  "$f" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len_of "$target")" \
    -artifact_prefix="$artifacts/" "${dirs[@]}" || status=1
done
exit $status
