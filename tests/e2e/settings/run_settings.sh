#!/usr/bin/env bash
# The settings screen through the real binary, headless:
#   run_settings.sh TIDEWELL CASE
# CASE is rows-open, music-stays-off or language. Screenshots go beside the build for review.
set -euo pipefail
tidewell=$1
case_name=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-settings.XXXXXX")
trap 'rm -rf "$work"' EXIT
data="$work/data"
shots="${TIDEWELL_BUILD_DIR:-$work}/e2e-shots/settings/$case_name"
mkdir -p "$shots"
fail() { echo "FAIL ($case_name): $*" >&2; exit 1; }
run() {
  LC_ALL=en_GB.UTF-8 LANGUAGE= "$tidewell" --headless --data-dir "$data" \
    --now 2026-03-15T10:30:00 --tz Europe/Madrid --scene HomeScene --shots "$shots" \
    --script "$here/$1"
}
stored() { sqlite3 "$data/prefs.sqlite3" "SELECT value FROM prefs WHERE key = '$1'"; }

case "$case_name" in
  rows-open) run rows_open.script ;;
  music-stays-off)
    run music_switch.script
    [ "$(stored music)" = 0 ] || fail "music was not switched off: '$(stored music)'"
    # The next start shows it off: the same tap now switches it back on.
    run music_switch.script
    [ "$(stored music)" = 1 ] || fail "the next start did not show music off" ;;
  language) run language.script ;;
  *) fail "unknown case" ;;
esac
echo "ok ($case_name)"
