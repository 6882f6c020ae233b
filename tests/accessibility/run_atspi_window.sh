#!/usr/bin/env bash
# Runs the real window on a virtual display and a private session bus with the screen reader
# bridge forced on, and asks it over AT-SPI what a screen reader would:
#   run_atspi_window.sh TIDEWELL SEED_PREFERENCES
# Exits 77 (skipped) when the accessibility bus, pyatspi, Xvfb or xdotool are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
skip() {
  echo "skipped: $*"
  exit 77
}
python=/usr/bin/python3
command -v dbus-run-session > /dev/null || skip "dbus-run-session is not installed"
command -v xvfb-run > /dev/null || skip "xvfb-run is not installed"
command -v xdotool > /dev/null || skip "xdotool is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
"$python" -c "import pyatspi" 2> /dev/null || skip "python3-pyatspi is not installed"
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-atspi.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The desktop's own accessibility settings must not leak into the private session.
unset AT_SPI_BUS_ADDRESS NO_AT_BRIDGE
# The accessibility switch the test turns is kept in memory, never in the desktop's settings.
export GSETTINGS_BACKEND=memory
# The accessibility bus puts its socket in the runtime folder (else in ~/.cache), which two runs
# at once would share.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- xvfb-run -a -s '-screen 0 600x900x24' \
  "$python" "$here/atspi_window.py" "$1" "$2" "$work"
