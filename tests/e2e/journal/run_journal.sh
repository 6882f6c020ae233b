#!/usr/bin/env bash
# Runs the real binary headless on the journal with a month of check-ins seeded into a fresh
# data folder:
#   run_journal.sh TIDEWELL SEED_JOURNAL CASE
# CASE is walk (English) or spanish. Screenshots go to a folder in the build tree for review.
set -euo pipefail
tidewell=$1
seed=$2
case_name=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-journal.XXXXXX")
trap 'rm -rf "$work"' EXIT
shots="${TIDEWELL_BUILD_DIR:-$work}/e2e-shots/journal/$case_name"
mkdir -p "$shots"
TZ=Europe/Madrid "$seed" "$work/data" 2026-03-15T09:00:00

run() {
  LC_ALL=$1 LANGUAGE= "$tidewell" --headless --data-dir "$work/data" --now 2026-03-15T10:30:00 \
    --tz Europe/Madrid --scene HomeScene --shots "$shots" --script "$here/$2"
}

case "$case_name" in
  walk)
    run en_GB.UTF-8 journal_walk.script ;;
  spanish)
    run es_ES.UTF-8 spanish_journal.script ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2 ;;
esac
