#!/usr/bin/env bash
# Lives one day of tracking through the real binary, headless, against one private data folder:
#   run_tracking.sh TIDEWELL SEED
# The check-in at 09:00, the counter at 15:30 and the pledge at 16:00 of Sunday 15 March 2026 in
# Madrid; after each run the stored "daily_tracks" document is compared with what it must be.
# Screenshots go to e2e-shots/tracking in the build folder for review.
set -euo pipefail
tidewell=$1
seed=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-tracking.XXXXXX")
trap 'rm -rf "$work"' EXIT
data="$work/data"
shots="${TIDEWELL_BUILD_DIR:-$work}/e2e-shots/tracking"
mkdir -p "$shots"

run() {
  "$tidewell" --headless --data-dir "$data" --now "2026-03-15T$1:00" --tz Europe/Madrid \
    --shots "$shots" --script "$here/$2"
}

# The stored document must equal the pattern exactly; DATE stands for the seconds of a moment
# between FROM and TO (Unix seconds), the only part that depends on frame timing.
expect_tracks() {
  local pattern=$1 from=$2 to=$3
  local stored
  stored=$(sqlite3 "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'daily_tracks'")
  local date
  date=$(printf '%s' "$stored" | sed -n 's/^\[{"date":\([0-9]*\),.*/\1/p')
  if [ -z "$date" ] || [ "$date" -lt "$from" ] || [ "$date" -gt "$to" ] ||
     [ "$stored" != "${pattern//DATE/$date}" ]; then
    echo "daily_tracks is: $stored" >&2
    echo "expected:        $pattern (DATE from $from to $to)" >&2
    exit 1
  fi
}

"$seed" "$data" user string '{"gender":"female","age":"25-34","role":"patient"}'

# 09:00 in Madrid is 08:00 UTC: 1773561600. The track is dated when the day is first read.
run 09:00 check_in.script
expect_tracks '[{"date":DATE,"tags":["harm_no","difficulty_hard","feeling_sad","feeling_tired"],"notes":"Rain all day. A call with Ana helped.","pledged":false}]' 1773561600 1773561610

# 15:30 is 1773585000: the reset re-dates today and puts "harm_no" last.
run 15:30 counter.script
expect_tracks '[{"date":DATE,"tags":["difficulty_hard","feeling_sad","feeling_tired","harm_no"],"notes":"Rain all day. A call with Ana helped.","pledged":false}]' 1773585000 1773585010

# 16:00: the pledge keeps the day as it was and sets the flag.
run 16:00 pledge.script
expect_tracks '[{"date":DATE,"tags":["difficulty_hard","feeling_sad","feeling_tired","harm_no"],"notes":"Rain all day. A call with Ana helped.","pledged":true}]' 1773585000 1773585010
reason=$(sqlite3 "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'pledge_reason'")
[ "$reason" = "For the people who love me." ] || { echo "pledge_reason is: $reason" >&2; exit 1; }
