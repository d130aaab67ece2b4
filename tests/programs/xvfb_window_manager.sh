#!/usr/bin/env bash
# Who moves the window. Under a window manager that makes moves (_NET_WM_MOVERESIZE), a left
# press on the background asks it for the move, while the right button still drags the window
# by the program's own moves. A window manager that has gone leaves its properties on the root
# window: the next window sees that nobody answers and drags itself with the left button too.
set -euo pipefail
bin=${1:?usage: xvfb_window_manager.sh BIN_DIR}
quadcalc="$bin/quadcalc"
client="$bin/x-test-client"
[ -x "$client" ] || { echo "SKIP: $client is not built"; exit 0; }

source "$(dirname "$0")/lib/xvfb.sh"

wm_pid=""
trap '[ -n "$wm_pid" ] && stop "$wm_pid"; cleanup' EXIT
"$client" window-manager - >"$tmp/wm.out" 2>"$tmp/wm.err" &
wm_pid=$!
for _ in $(seq 100); do
  grep -q '^ready$' "$tmp/wm.out" 2>/dev/null && break
  kill -0 "$wm_pid" 2>/dev/null || fail "the window manager did not start: $(cat "$tmp/wm.err")"
  sleep 0.05
done

start_app
read -r x0 y0 < <(settled_geometry "356 286")
at 150 12 && xdotool mousedown 1 && pause && xdotool mouseup 1
for _ in $(seq 60); do
  grep -q '^move ' "$tmp/wm.out" && break
  sleep 0.05
done
# Where the press was on the screen, with the left button.
grep -qx "move $((x0 + 150)) $((y0 + 12)) 1" "$tmp/wm.out" ||
  fail "the window manager was not asked to move the window: $(cat "$tmp/wm.out")"
drag_window 3 150 12
at 280 12 && pause && xdotool click 1
await_exit

stop "$wm_pid"
wm_pid=""
start_app
read -r x0 y0 < <(settled_geometry "356 286")
drag_window 1 150 12
at 280 12 && pause && xdotool click 1
await_exit
echo "xvfb window manager: the left button asked the window manager to move; the right one dragged; with the window manager gone, the left one dragged"
