#!/usr/bin/env bash
# The installed game on its own: installs the build into a temporary prefix, hides the source
# tree and the build tree from the installed programs, and plays them. The installed game runs
# offscreen and the installed simulator's table is byte for byte the build tree's. The tree is
# hidden by a private mount namespace (an empty tmpfs over it) where the system allows one;
# elsewhere the prefix is moved and the programs are checked to name no path of the tree.
#
# installed-game.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/fryshop-install-XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() { echo "installed-game: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$work/prefix" --strip >/dev/null

# The build tree's own table, to compare with.
sim_args=(--days 20 --seed 11 --strategy greedy --quiet)
env -u FRYSHOP_CONTENT_DIR "$build_dir/bin/fryshop-sim" "${sim_args[@]}" --csv "$work/build.csv" >/dev/null

for program in fryshop fryshop-sim fryshop-save; do
  for tree in "$source_dir" "$build_dir"; do
    if grep -qF "$tree" "$work/prefix/bin/$program"; then
      fail "the installed $program names $tree"
    fi
  done
done

# What the installed programs run: nothing points them back at the tree.
cat > "$work/play.sh" <<'PLAY'
set -euo pipefail
bin=$1; out=$2
"$bin/fryshop" --version
"$bin/fryshop-sim" --version
"$bin/fryshop-save" --version
"$bin/fryshop" --offscreen --frames 90 --screenshot "$out/title.png" --data-dir "$out/data" 2>"$out/game.err"
if grep -q "Missing" "$out/game.err"; then cat "$out/game.err" >&2; exit 1; fi
shift 2
"$bin/fryshop-sim" "$@" --csv "$out/installed.csv" >/dev/null
PLAY
clean_env=(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/config"
           XDG_DATA_HOME="$work/data-home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)

hide="mount -t tmpfs fryshop-hidden '$source_dir'"
case "$build_dir/" in
  "$source_dir"/*) ;;
  *) hide="$hide && mount -t tmpfs fryshop-hidden '$build_dir'" ;;
esac
hide="$hide && test ! -e '$source_dir/content' && test ! -e '$build_dir/bin'"
mkdir "$work/probe"
if unshare --map-root-user --mount mount -t tmpfs fryshop-probe "$work/probe" 2>/dev/null; then
  unshare --map-root-user --mount bash -c "$hide && cd / && ${clean_env[*]@Q} bash '$work/play.sh' \"\$@\"" \
    _ "$work/prefix/bin" "$work" "${sim_args[@]}" || fail "the installed programs failed with the tree hidden"
else
  echo "installed-game: no mount namespace here; the prefix is moved instead"
  mv "$work/prefix" "$work/moved"
  (cd / && "${clean_env[@]}" bash "$work/play.sh" "$work/moved/bin" "$work" "${sim_args[@]}") ||
    fail "the moved programs failed"
  mv "$work/moved" "$work/prefix"
fi

test -s "$work/title.png" || fail "the installed game made no picture"
cmp "$work/build.csv" "$work/installed.csv" || fail "the installed simulator's table differs from the build tree's"

# An installed content folder that lost a table is named, and nothing is played.
rm "$work/prefix/share/fryshop/csvSheet/Economy.csv"
if message=$("${clean_env[@]}" "$work/prefix/bin/fryshop-sim" --days 1 --quiet 2>&1); then
  fail "the simulator played without its table"
fi
grep -qF "$work/prefix/share/fryshop/csvSheet/Economy.csv is missing" <<<"$message" ||
  fail "the simulator did not name the missing table: $message"
echo "installed-game: the installed programs run on their own"
