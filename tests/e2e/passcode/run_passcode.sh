#!/usr/bin/env bash
# The lock as a person meets it, through the real binary with --headless --script:
#   run_passcode.sh TIDEWELL SEED
# A returning user turns the lock on, starts the app again and gets in with the passcode. The
# store must hold the passcode only in its hashed form.
set -euo pipefail
tidewell=$1
seed=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-passcode.XXXXXX")
trap 'rm -rf "$work"' EXIT
data="$work/data"
shots="${TIDEWELL_BUILD_DIR:-$work}/e2e-shots/passcode"
mkdir -p "$shots"
run() {
  "$tidewell" --headless --data-dir "$data" --now 2026-03-15T09:00:00 --tz Europe/Madrid \
    --shots "$shots" --script "$here/$1"
}
"$seed" "$data" user string '{"gender":"female","age":"25-34","role":"patient"}'
run lock_on.script
if grep -a -r -q "2580" "$data"; then
  echo "the passcode is stored in the clear" >&2
  exit 1
fi
run unlock.script
