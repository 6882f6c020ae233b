#!/usr/bin/env bash
# Speaks one story page and encodes it as Ogg Vorbis.
# Usage: speak.sh <espeak-ng voice> <page text file> <output .ogg>
#
# The voice is slowed down and given longer pauses between words, and the audio gets a short
# silence at both ends, a soft fade-in and a little room echo, so that pages flow into one another calmly.
set -euo pipefail

voice=$1
text=$2
output=$3

if [ ! -s "$text" ] || ! grep -q '[^[:space:]]' "$text"; then
  echo "speak.sh: $text has no text to speak" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

espeak-ng -v "$voice" -s 125 -p 42 -g 6 -a 110 -f "$text" -w "$work/speech.wav"
sox -q "$work/speech.wav" -r 22050 -c 1 "$work/calm.wav" \
  gain -n -3 fade t 0.3 lowpass 6000 reverb 20 50 60 pad 0.6 1.2
mkdir -p "$(dirname "$output")"
oggenc -Q -q 3 -o "$work/page.ogg" "$work/calm.wav"
# Moved into place only when whole, so an interrupted build never leaves a broken file behind.
mv "$work/page.ogg" "$output"
