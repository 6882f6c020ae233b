#!/usr/bin/env bash
# Runs the real binary headless from home with a fresh data folder:
#   run_activities.sh TIDEWELL CASE
# CASE is list, breath, chain, seed or urge-check. Screenshots go to a folder in the build tree.
set -euo pipefail
tidewell=$1
case_name=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-activities.XXXXXX")
trap 'rm -rf "$work"' EXIT
shots="${TIDEWELL_BUILD_DIR:-$work}/e2e-shots/activities/$case_name"
mkdir -p "$shots"

# run SCRIPT [OPTIONS...]: English, a fixed morning, home first; prints what the script dumps.
run() {
  local script=$1
  shift
  LC_ALL=en_GB.UTF-8 LANGUAGE= "$tidewell" --headless --data-dir "$work/data" --now 2026-03-15T09:00:00 \
    --tz Europe/Madrid --scene HomeScene --shots "$shots" --script "$here/$script" "$@"
}

fail() {
  echo "$case_name: $*" >&2
  exit 1
}

case "$case_name" in
  list)
    out=$(run list.script)
    # The buttons are the children of activitiesContainer: the lines indented one level below it.
    names=$(printf '%s\n' "$out" | sed -n '/^activitiesContainer/,$p' | grep -E '^  [A-Za-z]+$' | tr -d ' ' | paste -sd' ')
    expected="Breath Fidget Rain Bubbles Kalimba Puzzle Mimic Draw Write Padme Memory Tibetan Focus"
    [ "$names" = "$expected" ] || fail "buttons \"$names\", expected \"$expected\"" ;;
  breath)
    run breath.script >/dev/null ;;
  chain)
    run chain.script >/dev/null ;;
  seed)
    first=$(run seed.script --seed 42 | grep '^scene ')
    rm -rf "$work/data"
    second=$(run seed.script --seed 42 | grep '^scene ')
    [ "$(printf '%s\n' "$first" | wc -l)" -eq 4 ] || fail "expected four picks, got: $first"
    [ "$first" = "$second" ] || fail "the same seed picked differently: $first / $second" ;;
  urge-check)
    run urge_check.script >/dev/null
    stored=$(python3 - "$work/data/prefs.sqlite3" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key='urge_checks'").fetchone()
print(row[0] if row else "")
PY
)
    [[ "$stored" =~ ^\[\{\"date\":[0-9]+,\"answer\":\"little\",\"activity\":\"Breath\"\}\]$ ]] ||
      fail "stored answers: $stored" ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2 ;;
esac
