#!/usr/bin/env bash
# Runs the real binary headless on the call and help screens with a fresh data folder:
#   run_contacts.sh TIDEWELL CASE
# CASE is pick-call-delete (English, a vCard file given with --contacts) or spanish-help. Each
# checks the links a headless run logs instead of opening them.
set -euo pipefail
tidewell=$1
case_name=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-contacts.XXXXXX")
trap 'rm -rf "$work"' EXIT
shots="${TIDEWELL_BUILD_DIR:-$work}/e2e-shots/contacts/$case_name"
mkdir -p "$shots"

run() {
  local locale=$1 scene=$2 script=$3
  shift 3
  # Only LANG names the device language, as on most desktops.
  env -u LC_ALL -u LC_MESSAGES LANG="$locale" LANGUAGE= "$tidewell" --headless --data-dir "$work/data" --now 2026-03-15T10:30:00 \
    --tz Europe/Madrid --scene "$scene" --shots "$shots" --script "$here/$script" "$@" 2>> "$work/log"
}

expect_link() {
  if ! grep -qF "open link (not opened here): $1" "$work/log"; then
    echo "no link $1 was opened; the run said:" >&2
    cat "$work/log" >&2
    exit 1
  fi
}

case "$case_name" in
  pick-call-delete)
    run en_GB.UTF-8 CallScene pick.script --contacts "$here/exported.vcf"
    run en_GB.UTF-8 CallScene call_delete.script
    expect_link "tel:+447700900456" ;;
  spanish-help)
    run es_ES.UTF-8 HelpScene spanish_help.script
    expect_link "tel:024"
    expect_link "tel:112" ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2 ;;
esac
