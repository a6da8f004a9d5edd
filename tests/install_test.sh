#!/bin/sh
# Installs the build into a temporary prefix and runs the installed runner and
# plotter on a copy of an example, away from the build tree.
# Usage: install_test.sh BUILD_DIR EXAMPLE DOC_DIR [PYTHON] (DOC_DIR relative to the prefix)
set -eu
build=$1
example=$2
docs=$3
python=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

# Only the installed tree is reachable: a copy of the prefix under another
# name shows the programs find their files relative to themselves.
mv "$prefix" "$work/moved"
prefix="$work/moved"
mkdir "$work/data"
cp "$example" "$work/data/"
data="$work/data/$(basename "$example")"

"$prefix/bin/torven-run" "$data" >"$work/run.txt" || { cat "$work/run.txt"; exit 1; }
grep -q "max deflection" "$work/run.txt" || { echo "no summary:"; cat "$work/run.txt"; exit 1; }
QT_QPA_PLATFORM=offscreen "$prefix/bin/torven-plot" "$data" --format svg --out "$work/plots" >"$work/plot.txt" ||
  { cat "$work/plot.txt"; exit 1; }
base=$(basename "$example" .tv5d)
test -s "$work/plots/$base-pltDef.svg" || { echo "no deflection graph in $work/plots"; ls "$work/plots"; exit 1; }
# The calculation report finds the engine and the table definitions from the prefix.
"$prefix/bin/torven-report" "$data" --out "$work/report.pdf" >"$work/report.txt" 2>&1 || { cat "$work/report.txt"; exit 1; }
test -s "$work/report.pdf" || { echo "no report"; exit 1; }
# The table definitions are found too: a new project is written from them.
"$prefix/bin/torven-run" --new "$work/data/new.tv5d"
test -s "$work/data/new.tv5d"
# Runs side by side go to the worker program, installed beside the engine.
cp "$data" "$work/data/second.tv5d"
"$prefix/bin/torven-run" -j 2 "$data" "$work/data/second.tv5d" >"$work/run2.txt" || { cat "$work/run2.txt"; exit 1; }
[ "$(grep -c "max deflection" "$work/run2.txt")" -eq 2 ] || { echo "not two summaries:"; cat "$work/run2.txt"; exit 1; }
# The desktop program runs the engine through its host, installed beside the engine.
host=$(find "$prefix" -name torven-engine-host -type f -perm -u+x)
test -n "$host" && test -f "$(dirname "$host")/Torven2015_DLL.so" ||
  { echo "no torven-engine-host beside the engine in $prefix"; exit 1; }
# The help documents are installed where the programs look for them.
for document in TORVEN_2015.html "TORVEN 2015 Users Manual.pdf" "TORVEN 2015 Technical Manual.pdf"; do
  test -s "$prefix/$docs/$document" || { echo "missing document $prefix/$docs/$document"; exit 1; }
done
# The Python module is installed into the interpreter's dist-packages and
# finds the engine from there.
if [ -n "$python" ]; then
  module=$(find "$prefix" -name 'torven.cpython-*.so' -path '*dist-packages*')
  test -n "$module" || { echo "no Python module in a dist-packages folder of $prefix"; exit 1; }
  (cd "$work" && PYTHONPATH=$(dirname "$module") "$python" -c \
    "import sys, torven; r = torven.run_many([sys.argv[1], sys.argv[2]], workers=2, strict=True); print(r[1].max_deflection)" \
    "$data" "$work/data/second.tv5d") >"$work/python.txt" ||
    { cat "$work/python.txt"; exit 1; }
fi
echo "installed programs ran from $prefix"
