#!/usr/bin/env bash
# Checks that every C++ file of the game, its tests, benchmarks and fuzz targets is formatted
# by the repository's .clang-format; names the files that are not. `make format` formats them.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
clang_format="${CLANG_FORMAT:-clang-format}"
find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
  xargs -0 "$clang_format" --dry-run --Werror
