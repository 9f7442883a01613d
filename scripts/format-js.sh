#!/usr/bin/env bash
# Formats (--write) or checks (--check, naming each file that is not formatted) the game's
# JavaScript by the repository's .prettierrc.json with the prettier locked in tests/web: the
# page's script, the browser tests and benchmarks and the build's node scripts.
# Usage: format-js.sh --check|--write [TOP FOLDER]
set -euo pipefail
mode="${1:?usage: format-js.sh --check|--write [top folder]}"
case "$mode" in
  --check | --write) ;;
  *) echo "format-js.sh: unknown mode '$mode' (--check or --write)" >&2; exit 2 ;;
esac
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "${2:-$here}"
prettier="$here/tests/web/node_modules/prettier/bin/prettier.cjs"
if [ ! -f "$prettier" ]; then
  echo "format-js.sh: prettier is missing: scripts/install-deps.sh installs it" >&2
  exit 1
fi
# The settings are the top folder's .prettierrc.json, the files left alone its .prettierignore.
status=0
node "$prettier" "$mode" --log-level warn --no-error-on-unmatched-pattern \
  'src/platform/web/**/*.{js,mjs}' 'src/app/fryshop-web/**/*.{js,mjs}' 'tests/web/*.{js,mjs}' \
  'bench/web/**/*.{js,mjs}' 'scripts/**/*.{js,mjs}' || status=$?
if [ "$status" -ne 0 ] && [ "$mode" = --check ]; then
  echo "format-js.sh: \`make format\` (or scripts/format-js.sh --write) formats them" >&2
fi
exit "$status"
