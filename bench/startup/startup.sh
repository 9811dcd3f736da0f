#!/bin/sh
# Times tovrel's start beside a reference Qt Widgets window (main window, menu bar, tool bar,
# tree view of five columns) under Xvfb, the runs of the two alternating, and prints medians
# and ratios: the time from exec to the first expose of the main window (painted and handed
# to the display), warm and cold, with an empty history and with a full one; then one-step
# rows, each beside its yardstick and alternating with it: the hand-over of a file to a
# running window (beside the same request from a Qt Core program), `tovrel --upload` with no
# window against the local test host (beside tovrel-cli's upload piped to xclip), and
# `tovrel --capture` until its portal request reaches a stand-in portal on a private bus
# (beside the reference window's first expose).
#   bench/startup/startup.sh [BUILD_DIR]          (default: build)
# RUNS (default 11) sets the rounds, HISTORY (default 100000) the full history's entries,
# CPUS (e.g. "1") pins every timed command to those processors with taskset.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
for f in bin/tovrel bin/tovrel-cli bench/startup/tovrel_reference_window bench/startup/tovrel_fill_history \
  bench/startup/tovrel_channel_ping; do
  if [ ! -x "$build/$f" ]; then
    echo "No $build/$f: build it first (cmake --build $build --target tovrel tovrel-cli" \
      "tovrel_reference_window tovrel_fill_history tovrel_channel_ping testhost)" >&2
    exit 1
  fi
done
if ! command -v Xvfb >/dev/null; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y --no-install-recommends xvfb >&2
fi
exec python3 "$here/startup.py" "$build"
