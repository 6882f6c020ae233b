#!/usr/bin/env bash
# Runs the real binary headless with a fresh data folder:
#   run_learnings.sh TIDEWELL CASE
# daily: the learnings screen shown first hands out one quote; home on the same day shows that
#        quote, adds nothing and shows the learn to-do as done.
# story: story "5" opens on page 1 and turns to page 2 once page 1's narration has ended.
set -euo pipefail
tidewell=$1
case_name=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tidewell-e2e-learnings.XXXXXX")
trap 'rm -rf "$work"' EXIT
shots="${TIDEWELL_BUILD_DIR:-$work}/e2e-shots/learnings/$case_name"
mkdir -p "$shots"

run() {
  local scene=$1 script=$2
  LC_ALL=en_GB.UTF-8 LANGUAGE= "$tidewell" --headless --data-dir "$work/data" \
    --now 2026-03-15T09:00:00 --tz Europe/Madrid --seed 7 --scene "$scene" --shots "$shots" \
    --script "$script"
}
# The text of one label from a dump line: name "text".
text_of() { sed -n "s/^ *$1 \"\(.*\)\"\$/\1/p" | head -n 1; }

case "$case_name" in
  daily)
    printf 'expect-visible today\nexpect-hidden earlierSection\nshot learnings\ndump today\n' \
      > "$work/first.script"
    quote=$(run LearningsScene "$work/first.script" | text_of messageText)
    [ -n "$quote" ] || { echo "no quote on the learnings screen" >&2; exit 1; }
    printf 'wait 1\nexpect-text WidgetPanelLearningView/learnText %s\nexpect-text WidgetPanelQuoteView/quoteText %s\nexpect-visible WidgetPanelDailyViewLearn/button/tick\nshot home\n' \
      "$quote" "$quote" > "$work/home.script"
    run HomeScene "$work/home.script"
    # Still one item: no earlier section on the learnings screen.
    printf 'expect-visible today\nexpect-text today/messageText %s\nexpect-hidden earlierSection\n' \
      "$quote" > "$work/again.script"
    run LearningsScene "$work/again.script" ;;
  story)
    narration="${TIDEWELL_BUILD_DIR:-build}/resources/stories/English"
    if ! command -v soxi >/dev/null || [ ! -s "$narration/story_5_page_1.ogg" ]; then
      echo "no narration or no soxi: skipped"; exit 0
    fi
    first=$(soxi -D "$narration/story_5_page_1.ogg")
    second=$(soxi -D "$narration/story_5_page_2.ogg")
    # Page 1 until its clip has played (it starts two seconds in); page 2 from then on, well
    # before page 2's own clip could end.
    before=$(awk -v a="$first" 'BEGIN { printf "%.1f", a }')
    after=$(awk -v b="$second" 'BEGIN { printf "%.1f", 2 + 2 + b / 2 }')
    cat > "$work/story.script" <<SCRIPT
wait 1
tap story_5
wait 1.5
expect-scene StoryScene
expect-contains message In a quiet street
shot page1
wait $before
expect-contains message In a quiet street
wait $after
expect-contains message From her window
expect-visible previousButton
shot page2
SCRIPT
    run LearningsAllScene "$work/story.script" ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2 ;;
esac
