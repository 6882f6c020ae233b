#!/usr/bin/env bash
# The app in a real window on a virtual display (Xvfb), as a person would start it:
#   bench/window/window_bench.sh [TIDEWELL] [SEED_PREFERENCES]   (defaults: build/...)
# Reports, for a stored profile (so the start goes splash -> home):
#   start-up   exec to the first home frame on screen, less the designed 2.0 s of splash and fade
#              (median of RUNS, default 5; target at most 50 ms)
#   memory     resident memory and threads after 10 s idle on home (target at most 60 MB)
#   idle CPU   share of one core over 10 s idle on home and on the counter (target at most 0.5 %)
#   libraries  shared objects mapped by the running process
# Needs Xvfb (scripts/setup installs it). Binaries built before the first-frame report existed
# give memory and CPU only.
set -euo pipefail
cd "$(dirname "$0")/../.."
tidewell=$(realpath "${1:-build/app/tidewell}")
seed=$(realpath "${2:-build/tests/e2e/startup/seed_preferences}")
runs=${RUNS:-5}
idle=${IDLE_SECONDS:-10}
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-window-bench.XXXXXX")
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# One virtual display for every run, so its own start-up is not counted.
for display in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.02; done
export DISPLAY=":$display"

data="$work/data"
"$seed" "$data" user string '{"gender":"female","age":"25-34","role":"patient"}' >/dev/null

# Starts the app in the background with extra arguments; sets $app.
start() {
  TIDEWELL_REPORT_FIRST_FRAME=HomeScene "$tidewell" --data-dir "$data" "$@" >"$work/out" 2>"$work/err" &
  app=$!
}
stop() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
}
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

echo "start-up to home (exec to first home frame, less 2,000 ms designed):"
startups=()
for run in $(seq "$runs"); do
  begin=$(date +%s%N)
  start
  frame=""
  for _ in $(seq 1000); do
    frame=$(awk '$1 == "first-frame" {print $3}' "$work/out" 2>/dev/null || true)
    [ -n "$frame" ] && break
    sleep 0.005
  done
  stop
  if [ -z "$frame" ]; then
    echo "  run $run: no first-frame report (binary without it?)"
    break
  fi
  ms=$(( (frame - begin) / 1000000 - 2000 ))
  startups+=("$ms")
  echo "  run $run: +$ms ms"
done
if [ ${#startups[@]} -gt 0 ]; then
  median=$(printf '%s\n' "${startups[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "  median: +$median ms (target +50 ms)"
fi

idle_on() {
  local label=$1
  shift
  start "$@"
  sleep 3
  local before after
  before=$(ticks "$app")
  sleep "$idle"
  after=$(ticks "$app")
  local hz
  hz=$(getconf CLK_TCK)
  local rss threads libraries
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$app/status")
  threads=$(awk '/^Threads/ {print $2}' "/proc/$app/status")
  libraries=$(awk '$6 ~ /\.so/ {print $6}' "/proc/$app/maps" | sort -u | wc -l)
  awk -v t=$((after - before)) -v hz="$hz" -v s="$idle" -v l="$label" -v r="$rss" -v th="$threads" -v lib="$libraries" \
    'BEGIN { printf "%s: idle CPU %.2f %% of a core over %d s; RSS %.1f MB; %d threads; %d shared objects\n", l, 100 * t / hz / s, s, r / 1024, th, lib }'
  stop
}
idle_on "home" 
idle_on "counter" --scene CounterScene
