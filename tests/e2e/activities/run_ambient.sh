#!/usr/bin/env bash
# Toys and writing through the real binary, headless, against one private data folder:
#   run_ambient.sh TIDEWELL SEED
# Two visits to the writing page on Sunday 15 March 2026 in Madrid keep both texts, one empty
# line apart, in the stored track; the bubbles and fidget walk checks itself in its script.
# Screenshots go to e2e-shots/activities in the build folder for review.
set -euo pipefail
tidewell=$1
seed=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-activities.XXXXXX")
trap 'rm -rf "$work"' EXIT
data="$work/data"
shots="${TIDEWELL_BUILD_DIR:-$work}/e2e-shots/activities"
mkdir -p "$shots"

run() {
  "$tidewell" --headless --data-dir "$data" --now "2026-03-15T$1:00" --tz Europe/Madrid \
    --shots "$shots" --script "$here/$2"
}

notes() {
  sqlite3 "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'daily_tracks'" |
    sed -n 's/.*"notes":"\([^"]*\)".*/\1/p'
}

"$seed" "$data" user string '{"gender":"female","age":"25-34","role":"patient"}'

run 09:00 write_morning.script
[ "$(notes)" = 'Morning words.' ] || { echo "notes after one visit: $(notes)" >&2; exit 1; }
run 21:00 write_evening.script
# JSON keeps the empty line as two escaped line breaks.
[ "$(notes)" = 'Morning words.\n\nEvening words.' ] || { echo "notes after two visits: $(notes)" >&2; exit 1; }

run 22:00 bubbles_and_fidget.script
