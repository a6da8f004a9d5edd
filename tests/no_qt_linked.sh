#!/bin/sh
# Fails when one of the given programs, shared libraries or static libraries
# links Qt: the engine, the command-line runner and the Qt-free cores must
# build and run on a machine without it.
status=0
for file in "$@"; do
  case "$file" in
    *.a)
      # An undefined Qt class or function in any object of the archive.
      found=$(nm -u -C "$file" 2>/dev/null | grep -E '\bQ(Object|String|Widget|CoreApplication|Application|Byte|Variant|Meta)|\bqt_' | head -n 3)
      ;;
    *)
      found=$(readelf -d "$file" 2>/dev/null | grep NEEDED | grep -i 'libQt')
      ;;
  esac
  if [ ! -e "$file" ]; then
    echo "missing: $file"
    status=1
  elif [ -n "$found" ]; then
    echo "$file links Qt:"
    echo "$found"
    status=1
  fi
done
[ $status -eq 0 ] && echo "no Qt in: $*"
exit $status
