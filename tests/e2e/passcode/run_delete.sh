#!/usr/bin/env bash
# Deleting everything through the real binary, with the store open as in any run:
#   run_delete.sh TIDEWELL SEED
# Afterwards no file of the data folder holds what the person wrote, and the next start is a
# first start.
set -euo pipefail
tidewell=$1
seed=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-delete.XXXXXX")
trap 'rm -rf "$work"' EXIT
data="$work/data"
"$seed" "$data" user string '{"gender":"female","age":"25-34","role":"patient"}' \
  daily_tracks string '[{"date":1773561600,"tags":["harm_no"],"notes":"words only I should read"}]'
mkdir -p "$data/extra"
echo "words only I should read" > "$data/extra/left-behind.txt"
"$tidewell" --headless --data-dir "$data" --now 2026-03-15T09:00:00 --tz Europe/Madrid \
  --scene DeleteDataScene --script "$here/delete_all.script"
if grep -a -r -q "words only I should read" "$data"; then
  echo "the data folder still holds what was written:" >&2
  grep -a -r -l "words only I should read" "$data" >&2
  exit 1
fi
"$tidewell" --headless --data-dir "$data" --now 2026-03-15T09:00:00 --tz Europe/Madrid \
  --shots "$work/shots" --script "$here/../startup/first_launch.script"
