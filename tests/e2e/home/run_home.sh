#!/usr/bin/env bash
# Runs the real binary headless on home with a fresh data folder:
#   run_home.sh TIDEWELL CASE
# CASE is dock-walk (English, morning) or spanish (Spanish, night). Screenshots go to a
# folder in the build tree for review.
set -euo pipefail
tidewell=$1
case_name=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-home.XXXXXX")
trap 'rm -rf "$work"' EXIT
shots="${TIDEWELL_BUILD_DIR:-$work}/e2e-shots/home/$case_name"
mkdir -p "$shots"

run() {
  LC_ALL=$1 LANGUAGE= "$tidewell" --headless --data-dir "$work/data" --now "$2" --tz Europe/Madrid \
    --scene HomeScene --shots "$shots" --script "$here/$3"
}

case "$case_name" in
  dock-walk)
    run en_GB.UTF-8 2026-03-15T09:00:00 dock_walk.script ;;
  spanish)
    run es_ES.UTF-8 2026-03-15T23:30:00 spanish_home.script ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2 ;;
esac
