#!/usr/bin/env bash
# The calculator natively on Wayland: a compositor (its X11 backend, inside a private X server
# that gives it a screen and a seat) shows the window, and its own screenshots are what the test
# looks at. The window must draw, solve 1, -3, 2 typed on the keyboard with Return, and move
# when its background is dragged, then end by its close button with status 0.
set -euo pipefail
bin=${1:?usage: weston_window.sh BIN_DIR}
quadcalc="$bin/quadcalc"
frames="$(dirname "$0")/lib/frames.py"

if ! command -v weston >/dev/null || ! command -v weston-screenshooter >/dev/null; then
  echo "SKIP: weston is not installed (scripts/deps.sh installs it)"
  exit 0
fi
source "$(dirname "$0")/lib/xvfb.sh"

weston_pid=""
trap '[ -n "$weston_pid" ] && stop "$weston_pid"; cleanup' EXIT
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR" "$tmp/shots"
# --debug offers the screenshot interface to clients.
weston --backend=x11-backend.so --use-pixman --idle-time=0 --debug --width=800 --height=600 \
  --socket=wayland-0 >"$tmp/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/wayland-0" ] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(tail -n5 "$tmp/weston.log")"
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/wayland-0" ] || fail "weston made no socket"

# The compositor's output, on the X server where xdotool's input goes in.
output=""
for _ in $(seq 100); do
  output=$(xwininfo -root -children | grep '"Weston Compositor' | head -n1) && [ -n "$output" ] && break
  sleep 0.05
done
[ -n "$output" ] || fail "weston showed no output window"
read -r output_X output_Y < <(sed -E 's/.* [0-9]+x[0-9]+\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2/' <<<"$output")

# The pointer over the compositor's panel, clear of wherever the window is placed: the compositor
# draws it into its screenshots. It enters the output from outside, or the compositor may never
# hear where it is.
xdotool mousemove --sync $((output_X + 900)) $((output_Y + 700))
xdotool mousemove --sync $((output_X + 400)) $((output_Y + 10))

# As a Wayland session starts it: no X display named. Under the sanitizers, no leak check: the
# GL driver that SDL's Wayland surface loads keeps allocations whose module is unloaded by then,
# so no suppression can name them; every other window test checks our leaks.
env -u DISPLAY WAYLAND_DISPLAY=wayland-0 ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  "$quadcalc" >"$tmp/app.out" 2>"$tmp/app.err" &
app_pid=$!

# The same steps headless: the frame the compositor must show.
cat >"$tmp/steps.txt" <<'STEPS'
click Text2
type Text2 1
click Text1
type Text1 -3
click Text3
type Text3 2
key Return
expect Text4 1
expect Text5 2
STEPS
"$quadcalc" --headless --script "$tmp/steps.txt" --screenshot "$tmp/solved.png" >/dev/null 2>"$tmp/headless.err" ||
  fail "the headless run failed: $(cat "$tmp/headless.err")"

shoot() {  # the compositor's screenshot now, in $shot
  rm -f "$tmp/shots"/*
  (cd "$tmp/shots" && weston-screenshooter) || fail "weston-screenshooter failed"
  shot=$(ls "$tmp/shots"/*.png)
}
# The window's client origin in the compositor's output, once its frame is on screen: wx, wy.
find_window() {
  local at=""
  for _ in $(seq 60); do
    kill -0 "$app_pid" 2>/dev/null || fail "quadcalc ended"
    shoot
    at=$(python3 "$frames" locate "$shot" "$tmp/solved.png") && break
    sleep 0.1
  done
  [ -n "$at" ] || { cp "$shot" "${TMPDIR:-/tmp}/weston_window.png"; fail "the window never drew (the screen is in ${TMPDIR:-/tmp}/weston_window.png)"; }
  read -r wx wy <<<"$at"
}
# Compares a rectangle (L T R B) of the window's frame with the headless one.
shows() {
  python3 "$frames" same "$shot" "$x0" "$y0" "$tmp/solved.png" "$@"
}
at() { xdotool mousemove --sync $((output_X + x0 + $1)) $((output_Y + y0 + $2)); }

find_window
x0=$wx y0=$wy
shows 0 60 32 140 || { cp "$shot" "${TMPDIR:-/tmp}/weston_window.png"; fail "the window's labels are not drawn (kept in ${TMPDIR:-/tmp}/weston_window.png)"; }
rss=$(awk '/^VmRSS/{print $2}' "/proc/$app_pid/status")

at 80 73 && xdotool click 1 && pause && xdotool type --delay 30 "1" && pause
at 80 97 && xdotool click 1 && pause && xdotool type --delay 30 -- "-3" && pause
at 80 121 && xdotool click 1 && pause && xdotool type --delay 30 "2" && pause
xdotool key Return && sleep 0.5
shoot
# The roots, delta and its root: the boxes of the right-hand column.
shows 160 64 230 155 || { cp "$shot" "${TMPDIR:-/tmp}/weston_window.png"; fail "no roots on screen (kept in ${TMPDIR:-/tmp}/weston_window.png)"; }

# Dragged by the background with the left button: the compositor moves it.
at 150 12 && xdotool mousedown 1 && pause
for step in 1 2 3 4 5; do
  at $((150 + 30 * step)) $((12 + 20 * step))
  sleep 0.05
done
xdotool mouseup 1 && pause
find_window
[ "$wx $wy" = "$((x0 + 150)) $((y0 + 100))" ] ||
  fail "the drag moved the window from $x0,$y0 to $wx,$wy, not by 150,100"
x0=$wx y0=$wy

at 280 12 && pause && xdotool click 1
await_exit
echo "weston window: drew natively on Wayland (RSS $((rss / 1024)) MB); solved by keyboard; moved by a drag; closed"
