#!/usr/bin/env bash
# The .h2m that help2man includes, with the help of each subcommand added as a section:
# help2man itself reads only the program's top --help.
#
# subcommands.sh PROGRAM SOURCE_H2M OUTPUT_H2M
set -euo pipefail
program=$1
source=$2
output=$3
name=$(basename "$program")
cp "$source" "$output"
subcommands=$("$program" --help | sed -n '/^Subcommands:$/,/^$/{/^  [a-z]/{s/^  \([a-z][a-z-]*\).*/\1/;p}}')
[ -n "$subcommands" ] || exit 0
{
  echo
  echo "[COMMANDS]"
  for sub in $subcommands; do
    echo ".SS \"$name $sub\""
    echo ".nf"
    # Shown as written: backslashes and lines that would read as requests are escaped.
    "$program" "$sub" --help | sed -n '/^Home page:/q;p' | sed 's/\\/\\e/g; s/^\([.'"'"']\)/\\\&\1/'
    echo ".fi"
  done
} >>"$output"
