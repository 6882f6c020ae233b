#!/usr/bin/env bash
# The desktop reminders against a real session bus with stand-ins for the notification centre
# and for an open Tidewell (python3-dbusmock):
#   run_reminders.sh TIDEWELL CASE
# CASE is due-once, no-service, while-running, click-reaches-open-app or second-start.
# It runs itself inside its own private bus (dbus-run-session), so nothing reaches the desktop.
set -euo pipefail
tidewell=$1
case_name=$2
if [ -z "${TIDEWELL_PRIVATE_BUS:-}" ]; then
  export TIDEWELL_PRIVATE_BUS=1
  exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v "fd limit" >&2)
fi
python=/usr/bin/python3  # dbusmock is Debian's, whatever python3 comes first on PATH
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-reminders.XXXXXX")
mocks=()
cleanup() {
  for pid in "${mocks[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
data="$work/data"
notifications=(-d org.freedesktop.Notifications -o /org/freedesktop/Notifications)
app=(-d app.tidewell.Tidewell -o /app/tidewell/Tidewell)

fail() { echo "FAIL ($case_name): $*" >&2; exit 1; }

wait_for_name() {
  for _ in $(seq 100); do
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
      -m org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true && return 0
    sleep 0.05
  done
  fail "$1 never appeared on the bus"
}

start_notification_centre() {
  "$python" -m dbusmock --template notification_daemon >"$work/centre.log" 2>&1 &
  mocks+=($!)
  wait_for_name org.freedesktop.Notifications
}

# An open Tidewell as the bus sees it: the name and org.freedesktop.Application.
start_open_app() {
  "$python" -m dbusmock app.tidewell.Tidewell /app/tidewell/Tidewell \
    org.freedesktop.Application >"$work/app.log" 2>&1 &
  mocks+=($!)
  wait_for_name app.tidewell.Tidewell
  gdbus call --session "${app[@]}" -m org.freedesktop.DBus.Mock.AddMethod \
    org.freedesktop.Application Activate 'a{sv}' '' '' >/dev/null
  gdbus call --session "${app[@]}" -m org.freedesktop.DBus.Mock.AddMethod \
    org.freedesktop.Application ActivateAction 'sava{sv}' '' '' >/dev/null
}

calls() { gdbus call --session "$@" -m org.freedesktop.DBus.Mock.GetCalls; }
notify_count() { calls "${notifications[@]}" | grep -o "'Notify'" | wc -l; }

# A day of use at 20:00 builds the schedule: today's 21:00 and the next thirty evenings.
make_schedule() {
  printf 'wait 5\n' >"$work/day.script"
  "$tidewell" --headless --data-dir "$data" --now 2026-03-15T20:00:00 --tz Europe/Madrid \
    --script "$work/day.script" >/dev/null
}

remind_at() {
  "$tidewell" --remind --remind-wait "${wait:-0.5}" --data-dir "$data" --now "$1" \
    --tz Europe/Madrid
}

body="How was your day? A short check-in is a kind thing to do for yourself."

case "$case_name" in
  due-once)
    make_schedule
    start_notification_centre
    remind_at 2026-03-15T20:59:00
    [ "$(notify_count)" = 0 ] || fail "a reminder before 21:00"
    remind_at 2026-03-15T21:01:00
    calls "${notifications[@]}" | grep -q "<'A moment for you'>, <'$body'>" ||
      fail "the reminder's title and body were not shown: $(calls "${notifications[@]}")"
    calls "${notifications[@]}" | grep -q "'desktop-entry': <'app.tidewell.Tidewell'>" ||
      fail "the reminder does not name the desktop entry"
    remind_at 2026-03-15T21:06:00
    [ "$(notify_count)" = 1 ] || fail "the same reminder shown again"
    # Three evenings later the ones missed in between come as one.
    remind_at 2026-03-18T21:01:00
    [ "$(notify_count)" = 2 ] || fail "missed evenings were not one reminder" ;;
  no-service)
    make_schedule
    out=$(remind_at 2026-03-15T21:01:00 2>&1) || fail "exit code $?"
    echo "$out" | grep -q "no notification service" || fail "no word about the missing service"
    start_notification_centre
    remind_at 2026-03-15T21:02:00
    [ "$(notify_count)" = 1 ] || fail "the reminder was lost while no service answered" ;;
  while-running)
    make_schedule
    start_notification_centre
    # The open app holds the data folder; it shows its own reminders.
    flock "$data/tidewell.lock" sleep 1.5 &
    holder=$!
    sleep 0.2
    remind_at 2026-03-15T21:01:00 || fail "exit code $?"
    [ "$(notify_count)" = 0 ] || fail "shown beside the open app"
    wait "$holder"
    remind_at 2026-03-15T21:02:00
    [ "$(notify_count)" = 1 ] || fail "not shown once the app had closed" ;;
  click-reaches-open-app)
    make_schedule
    start_notification_centre
    start_open_app
    wait=20 remind_at 2026-03-15T21:01:00 &
    remind=$!
    for _ in $(seq 100); do [ "$(notify_count)" = 1 ] && break; sleep 0.05; done
    gdbus call --session "${notifications[@]}" -m org.freedesktop.DBus.Mock.EmitSignal \
      org.freedesktop.Notifications ActionInvoked us '[<uint32 1>, <"default">]' >/dev/null
    wait "$remind" || fail "exit code $?"
    calls "${app[@]}" | grep -q "'ActivateAction', \[<'reminder'>, <\[<'$body'>\]>" ||
      fail "the click did not reach the open app with the body: $(calls "${app[@]}")" ;;
  second-start)
    mkdir -p "$data"
    start_open_app
    flock "$data/tidewell.lock" sleep 1.5 &
    holder=$!
    sleep 0.2
    env -u DISPLAY -u WAYLAND_DISPLAY "$tidewell" --data-dir "$data" 2>"$work/stderr" ||
      fail "a second start failed: $(cat "$work/stderr")"
    calls "${app[@]}" | grep -q "'Activate'" || fail "the open window was not asked forward"
    kill "$holder" 2>/dev/null || true ;;
  *)
    fail "unknown case" ;;
esac
echo "ok ($case_name)"
