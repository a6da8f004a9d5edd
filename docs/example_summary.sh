#!/bin/sh
# Runs torven-run on a copy of an example and keeps its summary as DIR/NAME.txt.
# Usage: example_summary.sh TORVEN_RUN EXAMPLE DIR
set -eu
runner=$1
example=$2
dir=$3
name=$(basename "$example" .tv5d)
work="$dir/$name.run"
rm -rf "$work"
mkdir -p "$work"
cp "$example" "$work/"
if ! "$runner" "$work/$name.tv5d" >"$dir/$name.txt.part"; then
  cat "$dir/$name.txt.part" >&2
  echo "example_summary.sh: the example $name did not run cleanly" >&2
  exit 1
fi
mv "$dir/$name.txt.part" "$dir/$name.txt"
