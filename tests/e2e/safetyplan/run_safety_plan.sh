#!/usr/bin/env bash
# Runs the real binary headless on the safety plan and hope box screens with a fresh data folder:
#   run_safety_plan.sh TIDEWELL CASE
# CASE is plan-restart (two entries in step 2, then a second run reads them back and follows
# the link) or hope-box-files (a picture and a song by typed path, then one deleted).
set -euo pipefail
tidewell=$1
case_name=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-plan.XXXXXX")
trap 'rm -rf "$work"' EXIT
shots="${TIDEWELL_BUILD_DIR:-$work}/e2e-shots/safetyplan/$case_name"
mkdir -p "$shots"

run() {
  local scene=$1 script=$2
  env -u LC_ALL -u LC_MESSAGES LANG=en_GB.UTF-8 LANGUAGE= "$tidewell" --headless \
    --data-dir "$work/data" --now 2026-03-15T10:30:00 --tz Europe/Madrid --scene "$scene" \
    --shots "$shots" --script "$script" 2>> "$work/log" || { cat "$work/log" >&2; exit 1; }
}

stored() {
  sqlite3 "$work/data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = '$1'"
}

case "$case_name" in
  plan-restart)
    run SafetyPlanScene "$here/write_plan.script"
    run SafetyPlanScene "$here/read_plan.script"
    expected='{"step_1":[],"step_2":[{"text":"Slow breathing for a minute","link":"Breath"},{"text":"A warm shower"}],"step_3":[],"step_4":[],"step_5":[],"step_6":[],"step_7":[]}'
    actual=$(stored safety_plan)
    if [ "$actual" != "$expected" ]; then
      echo "stored safety_plan is $actual" >&2
      exit 1
    fi ;;
  hope-box-files)
    python3 - "$work/beach.png" <<'PY'
import struct, sys, zlib
def chunk(t, d):
    return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
w, h = 64, 48
rows = b"".join(b"\0" + bytes([31, 168, 154]) * w for _ in range(h))
open(sys.argv[1], "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                             + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
PY
    sox -n -r 22050 -c 1 "$work/song.flac" synth 1 sine 440 vol 0.2
    sed -e "s|@PICTURE@|$work/beach.png|" -e "s|@SONG@|$work/song.flac|" "$here/add_hope.script" \
      > "$work/add.script"
    run HopeBoxScene "$work/add.script"
    # The originals may go: the box keeps its own copies.
    rm "$work/beach.png" "$work/song.flac"
    count=$(find "$work/data/hope" -maxdepth 1 -type f | wc -l)
    [ "$count" = 2 ] || { echo "hope/ holds $count files, not 2" >&2; ls -la "$work/data/hope" >&2; exit 1; }
    run HopeBoxScene "$here/delete_hope.script"
    files=$(find "$work/data/hope" -maxdepth 1 -type f -printf '%f\n')
    if [ "$(echo "$files" | wc -l)" != 1 ] || [[ "$files" != *.png ]]; then
      echo "after deleting the song hope/ holds: $files" >&2
      exit 1
    fi
    stored hope_box | grep -q '"kind":"picture"' || { echo "the picture is no longer stored" >&2; exit 1; } ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2 ;;
esac
