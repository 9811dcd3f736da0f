#!/bin/sh
# Runs a test program on a display of its own: "x11" on an Xvfb server, "wayland" on weston
# (its X11 backend inside that Xvfb, for the seat a clipboard needs). Both servers, the
# runtime folder and the sockets are the run's own and go with it; the session bus is pointed
# at nothing, so the user's is never reached (a test starts a private one where it needs one).
# Usage: on-display.sh x11|wayland PROGRAM [ARGUMENT...]
set -eu
mode=$1
shift
dir=$(mktemp -d)
chmod 700 "$dir"
pids=""
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT INT TERM

: >"$dir/display"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
pids="$!"
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
[ -s "$dir/display" ] || { echo "on-display: Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
DISPLAY=:$(head -n1 "$dir/display")
export DISPLAY
export XDG_RUNTIME_DIR="$dir"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-session-bus"
unset WAYLAND_DISPLAY XDG_SESSION_ID

case "$mode" in
  x11)
    export QT_QPA_PLATFORM=xcb ;;
  wayland)
    weston --backend=x11-backend.so --socket=test-wayland --idle-time=0 --width=640 --height=480 \
      >"$dir/weston.log" 2>&1 &
    pids="$pids $!"
    for _ in $(seq 100); do [ -S "$dir/test-wayland" ] && break; sleep 0.1; done
    [ -S "$dir/test-wayland" ] || { echo "on-display: weston did not start" >&2; cat "$dir/weston.log" >&2; exit 1; }
    export WAYLAND_DISPLAY=test-wayland QT_QPA_PLATFORM=wayland ;;
  *)
    echo "on-display: x11 or wayland, not $mode" >&2
    exit 2 ;;
esac
"$@"
