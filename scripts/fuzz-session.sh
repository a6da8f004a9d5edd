#!/usr/bin/env bash
# A long fuzzing session of one target that continues from the committed
# corpus and leaves it minimised: new inputs are found in a working copy and
# then merged back into fuzz/corpus/TARGET, which keeps only inputs that add
# coverage.
# Usage: fuzz-session.sh BUILD_DIR TARGET SECONDS [extra libFuzzer flags...]
set -euo pipefail
build_dir=$1
name=$2
seconds=$3
shift 3
root=$(cd "$(dirname "$0")/.." && pwd)
fuzzer="$build_dir/bin/${name}_fuzz"
corpus="$root/fuzz/corpus/$name"
work=$(mktemp -d /tmp/torven-fuzz-session-XXXXXX)
trap 'rm -rf "$work"' EXIT

mkdir -p "$corpus" "$work/found" "$work/merged"
cp "$corpus/"* "$root/fuzz/seeds/$name/"* "$work/found/" 2>/dev/null || true
if [ "$name" = engine_input ]; then cp "$root"/examples/*.tv5d "$work/found/"; fi

# Crash reproducers go to the directory the session was started from.
"$fuzzer" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
  "$@" "$work/found" 2>&1 | grep -E '^(#[0-9]+ *DONE|stat::|==[0-9]+== ERROR|SUMMARY|INFO: Seed)' || true
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  echo "fuzz target $name failed (status $status); its inputs are kept in $work" >&2
  trap - EXIT
  exit "$status"
fi

"$fuzzer" -merge=1 "$work/merged" "$work/found" >/dev/null 2>&1
if [ -z "$(ls -A "$work/merged")" ]; then
  echo "merging the corpus of $name failed; its inputs are kept in $work" >&2
  trap - EXIT
  exit 1
fi
mkdir -p "$corpus"
rm -f "$corpus/"*
cp "$work/merged/"* "$corpus/"
echo "$name: $(ls "$corpus" | wc -l) inputs in fuzz/corpus/$name"
