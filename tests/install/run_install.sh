#!/usr/bin/env bash
# Tidewell as a desktop application, checked on what is installed:
#   run_install.sh BUILD_DIR install   cmake --install into a scratch prefix; the desktop entry and
#                                      the AppStream metadata validate, the icon and the reminder
#                                      units are in place, and the installed binary starts on its
#                                      installed resources alone
#   run_install.sh BUILD_DIR package   cpack builds a .deb holding the same tree
#   run_install.sh BUILD_DIR reminders-script   scripts/install-reminders writes, starts, stops
#                                      and removes the user timer
set -euo pipefail
build=$1
case_name=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($case_name): $*" >&2; exit 1; }
id=app.tidewell.Tidewell

case "$case_name" in
  install)
    prefix="$work/usr"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    desktop-file-validate "$prefix/share/applications/$id.desktop"
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
    appstreamcli validate-tree --no-net "$prefix" >/dev/null
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no icon"
    grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || fail "the entry names another icon"
    grep -q "ExecStart=.* --remind$" "$prefix/lib/systemd/user/tidewell-reminders.service" ||
      fail "the reminder service does not run --remind"
    grep -q "OnCalendar=\*:0/5" "$prefix/lib/systemd/user/tidewell-reminders.timer" ||
      fail "the timer does not run every 5 minutes"
    # Only the installed resources: an empty override would fall back to the build's own.
    printf 'wait 4\nexpect-scene WelcomeScene\nexpect-text title Welcome to Tidewell\n' >"$work/first.script"
    env -u TIDEWELL_RESOURCES_DIR "$prefix/bin/tidewell" --headless --data-dir "$work/data" \
      --script "$work/first.script" >/dev/null ||
      fail "the installed binary did not start on its own resources"
    [ "$("$prefix/bin/tidewell" --version)" = "Tidewell $(sed -n 's/.*release version="\([^"]*\)".*/\1/p' \
      "$prefix/share/metainfo/$id.metainfo.xml")" ] || fail "versions of binary and metadata differ" ;;
  package)
    (cd "$build" && cpack -G DEB -B "$work" >/dev/null)
    deb=$(ls "$work"/tidewell_*.deb)
    contents=$(dpkg-deb --contents "$deb")
    for file in ./usr/bin/tidewell "./usr/share/applications/$id.desktop" \
        "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/metainfo/$id.metainfo.xml" \
        ./usr/share/tidewell/Morvane/LocalizationFile.txt ./usr/lib/systemd/user/tidewell-reminders.timer; do
      echo "$contents" | grep -q " $file$" || fail "the package lacks $file"
    done
    dpkg-deb --field "$deb" Depends | grep -q libsdl2 || fail "the package does not depend on SDL"
    # Unpacked as the package manager would, it starts.
    dpkg-deb -x "$deb" "$work/root"
    printf 'wait 4\nexpect-scene WelcomeScene\n' >"$work/first.script"
    "$work/root/usr/bin/tidewell" --headless --data-dir "$work/data" --script "$work/first.script" \
      >/dev/null || fail "the packaged binary did not start" ;;
  reminders-script)
    # scripts/install-reminders with systemctl recorded instead of run.
    source_dir=$(cd "$(dirname "$0")/../.." && pwd)
    printf '#!/bin/sh\necho "$*" >>"%s/systemctl.log"\n' "$work" >"$work/systemctl"
    chmod +x "$work/systemctl"
    export XDG_CONFIG_HOME="$work/config" TIDEWELL_SYSTEMCTL="$work/systemctl"
    TIDEWELL_BINARY="$build/app/tidewell" "$source_dir/scripts/install-reminders" >/dev/null
    units="$work/config/systemd/user"
    grep -qx "ExecStart=$build/app/tidewell --remind" "$units/tidewell-reminders.service" ||
      fail "the service does not run this tidewell: $(cat "$units/tidewell-reminders.service")"
    grep -qx -- "--user enable --now tidewell-reminders.timer" "$work/systemctl.log" ||
      fail "the timer was not started"
    "$source_dir/scripts/install-reminders" --remove >/dev/null
    [ ! -e "$units/tidewell-reminders.service" ] && [ ! -e "$units/tidewell-reminders.timer" ] ||
      fail "the units were left behind"
    grep -qx -- "--user disable --now tidewell-reminders.timer" "$work/systemctl.log" ||
      fail "the timer was not stopped" ;;
  *)
    fail "unknown case" ;;
esac
echo "ok ($case_name)"
