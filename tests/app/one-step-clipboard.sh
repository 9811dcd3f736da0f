#!/bin/sh
# `tovrel --upload` as a file manager's action runs it, on the display on-display.sh started:
# once with no window running and, on X11, once handed to an open window; each time the
# command's status says the pictures were sent, and once it has returned the clipboard holds
# both links in list order in the stored format. With the window, the links are still there
# after the window has been closed (Ctrl+Q, as a user ends it). On Wayland only a window that
# has the keyboard focus may set the clipboard, and the handed-over request leaves the focus
# where it is, so there the open window's case is not asked for.
# Usage: one-step-clipboard.sh PROGRAM_FOLDER TEST_HOST PICTURE_A PICTURE_B
set -eu
built=$1
host=$2
a=$3
b=$4
work=$(mktemp -d)
window=""
cleanup() {
  [ -z "$window" ] || kill "$window" 2>/dev/null || true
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
printf '[Settings]\r\nHostName=Test host\r\nPictureModify=0\r\n' >"$work/program/setings.ini"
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

[ "$QT_QPA_PLATFORM" = xcb ] || exit 0
printf 'replaced' | xclip -selection clipboard
"$program" &
window=$!
for _ in $(seq 100); do
  ls "$XDG_RUNTIME_DIR"/*.socket >/dev/null 2>&1 && break
  sleep 0.1
done
"$program" --upload "$a" "$b" || { echo "one-step-clipboard: with a window: status $?" >&2; exit 1; }
check "handed to the open window"
if command -v xdotool >/dev/null; then
  id=$(xdotool search --sync --onlyvisible --pid "$window" | head -n1)
  xdotool windowfocus --sync "$id" key --clearmodifiers ctrl+q
  wait "$window"
  window=""
  check "after the window was closed"
fi
