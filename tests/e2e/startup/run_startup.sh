#!/usr/bin/env bash
# Runs the real binary headless against one data folder, in the order a person would live it:
#   run_startup.sh TIDEWELL SEED CASE
# CASE is first-launch, welcome-to-home, second-run, passcode or unusable-data-folder. Each run
# starts on a fresh, private data folder; its screenshots go to a folder beside it for review.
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

run() {
  "$tidewell" --headless --data-dir "$data" --now 2026-03-15T09:00:00 --tz Europe/Madrid \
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
  *)
    echo "unknown case $case_name" >&2
    exit 2 ;;
esac
