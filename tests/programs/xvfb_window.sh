#!/usr/bin/env bash
# The calculator in a real window on a private X server, driven by real input events: answer a
# message box, type the coefficients, solve, copy and paste through the clipboard, drag the window
# by its background, close it with its own button. The last frame must match a headless run of
# the same steps pixel for pixel.
set -euo pipefail
bin=${1:?usage: xvfb_window.sh BIN_DIR}
quadcalc="$bin/quadcalc"

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
  echo "SKIP: Xvfb or xdotool is not installed (scripts/deps.sh installs them)"
  exit 0
fi

tmp=$(mktemp -d)
xvfb_pid=""
app_pid=""
stop() {  # TERM, then KILL if it lingers
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 40); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.05
  done
  kill -9 "$1" 2>/dev/null || true
}
cleanup() {
  [ -n "$app_pid" ] && stop "$app_pid"
  [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -s "$tmp/app.err" ] && sed 's/^/  quadcalc: /' "$tmp/app.err"
  exit 1
}

# Xvfb picks a free display number itself and writes it to the descriptor we give it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$tmp/xvfb.err")"
  sleep 0.05
done
[ -s "$tmp/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$tmp/display")"
unset WAYLAND_DISPLAY

"$quadcalc" --screenshot "$tmp/window.png" >"$tmp/app.out" 2>"$tmp/app.err" &
app_pid=$!
wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1) && [ -n "$wid" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "quadcalc ended before showing its window"
  sleep 0.05
done
[ -n "$wid" ] || fail "no window of quadcalc appeared"

geometry() {  # prints "X Y"
  xdotool getwindowgeometry --shell "$wid" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}
# The window's position once it is "X Y" (the program may still be working through its input,
# slowly under the sanitizers), or where it is after a few seconds.
settled_geometry() {
  local want=$1 now=""
  for _ in $(seq 60); do
    now=$(geometry)
    [ "$now" = "$want" ] && break
    sleep 0.05
  done
  echo "$now"
}
read -r x0 y0 < <(settled_geometry "356 286")
# Centred on the 1024 x 768 screen: (1024 - 311) / 2 and (768 - 195) / 2, halves floored.
[ "$x0 $y0" = "356 286" ] || fail "window at $x0,$y0, not centred at 356,286"

# Client pixels of the controls (twips / 15): A at (32, 64), B at (32, 88), C at (32, 112), each
# 97 x 19; the solve button at (32, 152), 97 x 25; the close button at (272, 4), 17 x 17.
at() { xdotool mousemove --sync $((x0 + $1)) $((y0 + $2)); }
pause() { sleep 0.15; }
windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }

# Solving with every box empty asks for A in a message box of its own, modal until Return.
at 80 164 && xdotool click 1
for _ in $(seq 60); do
  [ "$(windows)" -eq 2 ] && break
  sleep 0.05
done
[ "$(windows)" -eq 2 ] || fail "no message box window appeared"
xdotool key Return
for _ in $(seq 60); do
  [ "$(windows)" -eq 1 ] && break
  sleep 0.05
done
[ "$(windows)" -eq 1 ] || fail "the message box did not close on Return"
# Again, and this time a click on its OK button (75 x 23, centred, 14 pixels above the bottom).
at 80 164 && xdotool click 1
box=""
for _ in $(seq 60); do
  box=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^quadcalc$' 2>/dev/null | head -n1) && [ -n "$box" ] && break
  sleep 0.05
done
[ -n "$box" ] || fail "no second message box appeared"
eval "$(xdotool getwindowgeometry --shell "$box" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | sed 's/^/box_/')"
xdotool mousemove --sync $((box_X + box_WIDTH / 2)) $((box_Y + box_HEIGHT - 14 - 11)) click 1
for _ in $(seq 60); do
  [ "$(windows)" -eq 1 ] && break
  sleep 0.05
done
[ "$(windows)" -eq 1 ] || fail "the message box did not close on a click on OK"
at 80 73 && xdotool click 1 && pause && xdotool type --delay 30 "1" && pause
at 80 97 && xdotool click 1 && pause && xdotool type --delay 30 -- "-3" && pause
at 80 121 && xdotool click 1 && pause && xdotool type --delay 30 "2" && pause
at 80 164 && xdotool click 1 && pause

# Through the clipboard: copy A, paste it after the root of delta (Text7 at (160, 136), 70 x 19).
at 80 73 && xdotool click 1 && pause && xdotool key ctrl+a ctrl+c && pause
at 195 145 && xdotool click 1 && pause && xdotool key End ctrl+v && pause

# Drag by the background (right button, which drags as well as the left one).
at 150 12 && xdotool mousedown 3 && pause
for step in 1 2 3 4; do
  xdotool mousemove --sync $((x0 + 150 + 10 * step)) $((y0 + 12 + 7 * step))
  sleep 0.05
done
xdotool mouseup 3 && pause
read -r x1 y1 < <(settled_geometry "$((x0 + 40)) $((y0 + 28))")
[ "$x1 $y1" = "$((x0 + 40)) $((y0 + 28))" ] ||
  fail "the drag moved the window from $x0,$y0 to $x1,$y1, not by 40,28"

# A press on a label (the equation, at (48, 48), 81 x 17) does not drag.
x0=$x1 y0=$y1
at 60 56 && xdotool mousedown 1 && pause
xdotool mousemove --sync $((x0 + 100)) $((y0 + 80)) && pause
xdotool mouseup 1 && sleep 0.5
read -r x1 y1 < <(geometry)
[ "$x1 $y1" = "$x0 $y0" ] || fail "a press on a label dragged the window to $x1,$y1"

at 280 12 && pause && xdotool click 1
for _ in $(seq 200); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "quadcalc still runs after a click on its close button"
fi
wait "$app_pid" || fail "quadcalc exited with status $?"
app_pid=""

# The same steps headless; the last frames must be the same pixels.
cat >"$tmp/steps.txt" <<'STEPS'
click VemoXPButton1
click VemoXPButton1
expect MsgBox please Enter A number
click Text2
type Text2 1
click Text1
type Text1 -3
click Text3
type Text3 2
click VemoXPButton1
click Text2
key Ctrl+A Ctrl+C
click Text7
key End Ctrl+V
expect Text7 11
move 150 12
wait 100
down right
move 190 40
up right
wait 100
move 60 56
down
move 100 80
up
wait 100
expect Text8 1
expect Text4 1
expect Text5 2
click VemoXPButton2
STEPS
"$quadcalc" --headless --script "$tmp/steps.txt" --screenshot "$tmp/headless.png" >/dev/null 2>"$tmp/headless.err" ||
  fail "the headless run failed: $(cat "$tmp/headless.err")"
[ -s "$tmp/window.png" ] || fail "the window wrote no screenshot"
cmp -s "$tmp/window.png" "$tmp/headless.png" || {
  mkdir -p "${TMPDIR:-/tmp}/xvfb_window.failed"
  cp "$tmp/window.png" "$tmp/headless.png" "${TMPDIR:-/tmp}/xvfb_window.failed/"
  fail "the window's last frame differs from the headless one (kept in ${TMPDIR:-/tmp}/xvfb_window.failed)"
}
echo "xvfb window: centred; message box answered; solved; pasted; dragged; closed; frame matches headless"
