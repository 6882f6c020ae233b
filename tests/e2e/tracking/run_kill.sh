#!/usr/bin/env bash
# Ends the real binary from outside while a check-in is open, as phones end background apps:
#   run_kill.sh TIDEWELL SEED KILL|TERM
# KILL gives no warning at all, so only what was stored before (two seconds after the last edit)
# can survive; TERM lets the app store what is on screen and stop by itself.
set -euo pipefail
tidewell=$1
seed=$2
signal=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-kill.XXXXXX")
trap 'rm -rf "$work"' EXIT
data="$work/data"

"$seed" "$data" user string '{"gender":"female","age":"25-34","role":"patient"}'
"$tidewell" --headless --data-dir "$data" --now "2026-03-15T09:00:00" --tz Europe/Madrid \
  --script "$here/killed_while_open.script" >"$work/stdout" 2>"$work/stderr" &
pid=$!
# The script prints the date line once it sits on the open check-in; a loaded machine may take
# a while to get there, so wait for that line (up to a minute) rather than for a fixed time.
for _ in $(seq 600); do
  grep -q "dateText" "$work/stdout" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
grep -q "dateText" "$work/stdout" || { echo "the script never reached the open check-in:"; cat "$work/stdout" "$work/stderr"; exit 1; }
kill -s "$signal" "$pid"
status=0
wait "$pid" || status=$?

if [ "$signal" = TERM ]; then
  grep -q "stopped by SIGTERM" "$work/stderr" || { echo "no clean stop:"; cat "$work/stderr"; exit 1; }
fi
stored=$(sqlite3 "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'daily_tracks'")
case "$stored" in
  *'"tags":["feeling_calm"],"notes":"Written two seconds before the end."'*) ;;
  *) echo "after SIG$signal (status $status) daily_tracks is: $stored" >&2; cat "$work/stderr" >&2; exit 1 ;;
esac
integrity=$(sqlite3 "$data/prefs.sqlite3" "PRAGMA integrity_check")
[ "$integrity" = ok ] || { echo "integrity_check: $integrity" >&2; exit 1; }
