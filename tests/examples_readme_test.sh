#!/bin/sh
# examples/README.md quotes, per example, the runner's summary lines (case,
# largest deflection and moment); they must be what torven-run prints now.
# Usage: examples_readme_test.sh EXAMPLES_DIR SUMMARY_DIR
set -eu
examples=$1
summaries=$2
readme="$examples/README.md"
status=0
for data in "$examples"/*.tv5d; do
  name=$(basename "$data" .tv5d)
  summary="$summaries/$name.txt"
  if [ ! -f "$summary" ]; then
    echo "$name.tv5d has no summary in $summaries (list it in docs/CMakeLists.txt)"
    status=1
    continue
  fi
  # The README's section of this example: from its heading to the next one.
  section=$(awk -v head="## \`$name.tv5d\`" '
    index($0, "## ") == 1 { inside = ($0 == head) ; next }
    inside { print }' "$readme")
  if [ -z "$section" ]; then
    echo "README.md has no section headed ## \`$name.tv5d\`"
    status=1
    continue
  fi
  grep -E '^ *(case [0-9]+:|max deflection|max moment)' "$summary" | sed 's/^ *//' | while IFS= read -r line; do
    if ! printf '%s\n' "$section" | grep -qF -- "$line"; then
      echo "README.md, $name.tv5d: the runner now prints \"$line\""
      exit 1
    fi
  done || status=1
done
exit $status
