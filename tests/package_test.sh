#!/bin/sh
# Builds the Debian package of the build tree and checks what it holds and
# needs, then runs the runner unpacked from it on an example.
# Usage: package_test.sh BUILD_DIR EXAMPLE ENGINE_DIR DOC_DIR EXAMPLES_DIR [PYTHON_DIR PYTHON]
# (the directories relative to the prefix, as configured; the last two when
# the Python module is built). Exit 77: skipped.
set -eu
build=$1
example=$2
engine=$3
docs=$4
examples=$5
pythondir=${6:-}
python=${7:-}
for tool in cpack dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)

status=0
dpkg-deb --info "$deb" >"$work/info"
for field in "Package: torven" "Version: 2015.5.14" "libqt6widgets6" "libqt6charts6" "libqt6openglwidgets6" "libqt6svg6" \
             "libxlsxwriter" "qt6-qpa-plugins"; do
  grep -q "$field" "$work/info" || { echo "dpkg-deb --info lacks $field"; status=1; }
done

dpkg-deb --contents "$deb" | awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' >"$work/contents"
for path in usr/bin/Torven2015 usr/bin/torven-run usr/bin/torven-plot \
            "usr/$engine/Torven2015_DLL.so" "usr/$engine/main_tables.def" "usr/$engine/torven-analysis-worker" \
            usr/share/applications/torven.desktop usr/share/icons/hicolor/scalable/apps/torven.svg \
            usr/share/mime/packages/torven.xml \
            "usr/$docs/TORVEN_2015.html" "usr/$docs/manual.css" "usr/$docs/staged-anchored-wall-pltDMS.png" \
            "usr/$docs/TORVEN 2015 Users Manual.pdf" \
            "usr/$docs/TORVEN 2015 Technical Manual.pdf" \
            "usr/$examples/README.md" "usr/$examples/$(basename "$example")" \
            ${pythondir:+"usr/$pythondir/$(basename "$(ls "$build"/python/torven.cpython-*.so)")"}; do
  grep -qxF "./$path" "$work/contents" || { echo "dpkg-deb --contents lacks $path"; status=1; }
done
[ "$status" -eq 0 ] || { cat "$work/info" "$work/contents"; exit 1; }

# The packaged (stripped) programs still run from where they are unpacked.
dpkg-deb -x "$deb" "$work/root"
mkdir "$work/data"
cp "$example" "$work/data/"
cp "$example" "$work/data/second.tv5d"
"$work/root/usr/bin/torven-run" -j 2 "$work/data/$(basename "$example")" "$work/data/second.tv5d" >"$work/run.txt" ||
  { cat "$work/run.txt"; exit 1; }
[ "$(grep -c "max deflection" "$work/run.txt")" -eq 2 ] || { cat "$work/run.txt"; exit 1; }
# So does the Python module, which finds the engine from its own folder.
if [ -n "$pythondir" ]; then
  (cd "$work/data" && PYTHONPATH="$work/root/usr/$pythondir" "$python" -c \
    "import sys, torven; print(torven.run_many([sys.argv[1], 'second.tv5d'], workers=2, strict=True)[1].max_deflection)" \
    "$(basename "$example")") \
    >"$work/python.txt" || { cat "$work/python.txt"; exit 1; }
fi
echo "package $(basename "$deb") holds and runs what it should"
