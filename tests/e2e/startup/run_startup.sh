#!/usr/bin/env bash
# Runs the real binary headless against one data folder, in the order a person would live it:
#   run_startup.sh TIDEWELL SEED CASE
# CASE is first-launch, welcome-to-home, second-run, passcode, unusable-data-folder, quiet-start
# or no-permission. Each run starts on a fresh, private data folder; its screenshots go to a
# folder beside it for review.
set -euo pipefail
tidewell=$1
seed=$2
case_name=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-startup.XXXXXX")
trap 'rm -rf "$work"' EXIT
data="$work/data"
shots="${TIDEWELL_BUILD_DIR:-$work}/e2e-shots/startup/$case_name"
mkdir -p "$shots"

# $as_user, when set, runs the binary as another user (see no-permission).
as_user=()
run() {
  "${as_user[@]}" "$tidewell" --headless --data-dir "$data" --now 2026-03-15T09:00:00 --tz Europe/Madrid \
    --shots "$shots" --script "$here/$1"
}

case "$case_name" in
  first-launch)
    run first_launch.script ;;
  welcome-to-home)
    run welcome_to_home.script ;;
  second-run)
    run welcome_to_home.script
    run goes_home.script ;;
  passcode)
    "$seed" "$data" user string '{"gender":"female","age":"25-34","role":"patient"}' passcode_enabled int 1
    run opens_passcode.script ;;
  unusable-data-folder)
    # A file where the folder should be: the app says why and stops before any screen.
    touch "$data"
    status=0
    run first_launch.script 2>"$work/stderr" || status=$?
    grep -q "$data" "$work/stderr" || { echo "the message does not name the folder" >&2; exit 1; }
    [ "$status" -eq 1 ] || { echo "exit status $status, not 1" >&2; exit 1; } ;;
  quiet-start)
    # The normal private set-up (no analytics keys) says nothing on standard error.
    as_user=(env -u TIDEWELL_ANALYTICS_API_KEY -u TIDEWELL_MEASUREMENT_ID -u TIDEWELL_MEASUREMENT_API_SECRET
             XDG_CONFIG_HOME="$work/config")
    run first_launch.script 2>"$work/stderr"
    if [ -s "$work/stderr" ]; then
      echo "a normal start printed:" >&2
      cat "$work/stderr" >&2
      exit 1
    fi ;;
  no-permission)
    # A returning user's store that this user may not open: the app says why and stops, and the
    # file stays where it is, so the next start with the permission back opens home.
    run welcome_to_home.script
    chmod 000 "$data/prefs.sqlite3"
    if [ "$(id -u)" -eq 0 ]; then
      # Mode 000 does not bind the superuser; an ordinary user meets it (and another's file).
      chmod 755 "$work"
      chmod 777 "$data" "$shots"
      chmod 666 "$data/tidewell.lock"
      as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent)
    fi
    status=0
    run goes_home.script 2>"$work/stderr" || status=$?
    as_user=()
    chmod 644 "$data/prefs.sqlite3"
    [ "$status" -eq 1 ] || { echo "exit status $status, not 1" >&2; cat "$work/stderr" >&2; exit 1; }
    grep -q "permission denied" "$work/stderr" || { echo "no clear reason:" >&2; cat "$work/stderr" >&2; exit 1; }
    if ls "$data" | grep -q unreadable; then
      echo "the store was set aside:" >&2
      ls -l "$data" >&2
      exit 1
    fi
    run goes_home.script ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2 ;;
esac
