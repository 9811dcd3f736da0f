#!/bin/sh
# `tovrel --upload` as a file manager's action runs it, on the display on-display.sh started:
# once with no window running and, on X11, once handed to an open window; each time the
# command's status says the pictures were sent, and once it has returned the clipboard holds
# both links in list order in the stored format. With the window, the links are still there
# after the window has been closed (Ctrl+Q on X11, as a user ends it; on Wayland, where a
# window behind another program's has no right to set the clipboard and hands its links to
# the keeper, after the window was killed).
# Usage: one-step-clipboard.sh PROGRAM_FOLDER TEST_HOST PICTURE_A PICTURE_B
set -eu
built=$1
host=$2
a=$3
b=$4
work=$(mktemp -d)
window=""
other=""
cleanup() {
  [ -z "$window" ] || kill "$window" 2>/dev/null || true
  [ -z "$other" ] || kill "$other" 2>/dev/null || true
  pkill -f "$work/program/tovrel-clipboard-keeper" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A portable program folder of the run's own: the program, its modules, the test host.
mkdir -p "$work/program/Hosts"
cp "$built/tovrel" "$built/tovrel-clipboard-keeper" "$built"/libtovrel_*.so "$work/program/"
cp -r "$built/watermarks" "$built/borders" "$work/program/"
cp "$host" "$work/program/Hosts/"
: >"$work/program/portable.txt"
printf '[Settings]\r\nHostName=\\Test host\\\r\nPictureModify=0\r\n' >"$work/program/setings.ini"
program=$work/program/tovrel

clipboard() {
  if [ "$QT_QPA_PLATFORM" = wayland ]; then
    timeout 10 wl-paste --no-newline
  else
    timeout 10 xclip -o -selection clipboard
  fi
}
# The stored format is the first one, forum code, each link on a line and a blank line after.
expected=$(printf '[IMG]https://example.test/picture[/IMG]\r\n\r\n[IMG]https://example.test/picture[/IMG]\r\n\r\n')
check() {
  got=$(clipboard || true)
  if [ "$got" != "$expected" ]; then
    echo "one-step-clipboard: $1: the clipboard holds:" >&2
    printf '%s' "$got" | od -c | head -8 >&2
    exit 1
  fi
}

"$program" --upload "$a" "$b" || { echo "one-step-clipboard: no window: status $?" >&2; exit 1; }
check "no window running"

if [ "$QT_QPA_PLATFORM" = wayland ]; then
  printf 'replaced' | wl-copy
else
  printf 'replaced' | xclip -selection clipboard
fi
TOVREL_PRINT_FIRST_EXPOSE=1 "$program" >"$work/window.out" &
window=$!
for _ in $(seq 100); do
  ls "$XDG_RUNTIME_DIR"/*.socket >/dev/null 2>&1 && grep -q first-expose "$work/window.out" && break
  sleep 0.1
done
# As from a file manager: another program has the keyboard focus, the window is behind it.
if [ "$QT_QPA_PLATFORM" = wayland ]; then
  weston-flower &
  other=$!
  sleep 1
fi
"$program" --upload "$a" "$b" || { echo "one-step-clipboard: with a window: status $?" >&2; exit 1; }
check "handed to the open window"
if [ "$QT_QPA_PLATFORM" = wayland ]; then
  # Weston lets any client set the selection and keeps a copy of it, so the pastes above would
  # pass either way; the desktops people use refuse a client without the keyboard focus, and
  # there only the keeper can hold the links for a window in the background.
  pgrep -f "$work/program/tovrel-clipboard-keeper" >/dev/null || {
    echo "one-step-clipboard: the window in the background set the clipboard itself" >&2
    exit 1
  }
  kill "$window"
  wait "$window" || true
  window=""
  check "after the window was gone"
elif command -v xdotool >/dev/null; then
  id=$(xdotool search --sync --onlyvisible --pid "$window" | head -n1)
  xdotool windowfocus --sync "$id" key --clearmodifiers ctrl+q
  wait "$window"
  window=""
  check "after the window was closed"
fi
