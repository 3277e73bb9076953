#!/bin/sh
# The game started without --headless on a machine with no display, no sound device and
# no runtime folder runs its frames, exits 0 and writes at most two lines on stderr, both
# its own: no sound, and drawing off screen. Headless it writes nothing there at all.
#   without_display_or_sound.sh <wispfell> <scratch data folder>
exe=$1
data=$2
# Owner-only, as the game makes it: a wider folder is tightened with a Warning naming it.
rm -rf "$data" && mkdir -p -m 700 "$data" || exit 1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER SDL_AUDIODRIVER= \
  timeout 60 "$exe" --frames 10 --data-dir "$data" 2>&1 >/dev/null)
rc=$?
headless=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR timeout 60 "$exe" --headless --frames 10 \
  --data-dir "$data" 2>&1 >/dev/null)
hrc=$?
rm -rf "$data"
printf '%s\n' "$err"
[ "$rc" -eq 0 ] && [ "$hrc" -eq 0 ] || { echo "exit codes $rc (windowed) and $hrc (headless)"; exit 1; }
n=$(printf '%s\n' "$err" | grep -c .)
[ "$n" -le 2 ] || { echo "$n lines on stderr"; exit 1; }
foreign=$(printf '%s\n' "$err" | grep -v -E '^\[(Warning|Info)\] ' | grep .)
[ -z "$foreign" ] || { echo "lines not of the game's log: $foreign"; exit 1; }
printf '%s\n' "$err" | grep -q 'drawn off screen' || { echo "no line about drawing off screen"; exit 1; }
[ -z "$headless" ] || { echo "headless stderr: $headless"; exit 1; }
