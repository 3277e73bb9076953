#!/bin/sh
# The game started without --headless on a machine with no display and no sound device
# runs its frames, exits 0 and prints at most one line about sound.
#   without_display_or_sound.sh <wispfell> <scratch data folder>
exe=$1
data=$2
# Owner-only, as the game makes it: a wider folder is tightened with a Warning naming it.
rm -rf "$data" && mkdir -p -m 700 "$data" || exit 1
out=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER= timeout 60 "$exe" --frames 10 --data-dir "$data" 2>&1)
rc=$?
rm -rf "$data"
printf '%s\n' "$out"
[ "$rc" -eq 0 ] || { echo "exit code $rc"; exit 1; }
n=$(printf '%s\n' "$out" | grep -c -i -E 'alsa|audio|sound')
[ "$n" -le 1 ] || { echo "$n lines about sound"; exit 1; }
