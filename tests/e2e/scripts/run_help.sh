#!/usr/bin/env bash
# `scripts/run --help` prints the usage first and nothing but the usage on standard output:
#   run_help.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-scripts.XXXXXX")
trap 'rm -rf "$work"' EXIT

BUILD_DIR="$build_dir" "$source_dir/scripts/run" --help >"$work/stdout" 2>"$work/stderr"
first=$(head -n 1 "$work/stdout")
[ "$first" = "Usage: tidewell [options]" ] || { echo "first line: $first" >&2; exit 1; }
if grep -q "ninja" "$work/stdout" "$work/stderr"; then
  echo "build noise in the output:" >&2
  cat "$work/stdout" "$work/stderr" >&2
  exit 1
fi
grep -q "ignored for one second" "$work/stdout" || { echo "the back pause is not described" >&2; exit 1; }
