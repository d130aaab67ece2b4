# Shared by the real-window tests: a private X server, the program under test and their clean-up.
# Source it with quadcalc's path in $quadcalc; it exits 0 with SKIP when Xvfb or xdotool is
# missing, and leaves DISPLAY naming the new server and $tmp a scratch folder.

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

# Xvfb picks a free display number itself and writes it to the descriptor we give it. It keeps its
# root window's properties (resources set by a test) when the last client goes.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$tmp/xvfb.err")"
  sleep 0.05
done
[ -s "$tmp/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$tmp/display")"
unset WAYLAND_DISPLAY GDK_SCALE QT_SCALE_FACTOR

# Starts quadcalc with the arguments given, in the background, and waits for its window: $wid.
start_app() {
  "$quadcalc" "$@" >"$tmp/app.out" 2>"$tmp/app.err" &
  app_pid=$!
  wid=""
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1) && [ -n "$wid" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "quadcalc ended before showing its window"
    sleep 0.05
  done
  [ -n "$wid" ] || fail "no window of quadcalc appeared"
}

geometry() {  # prints "X Y"
  xdotool getwindowgeometry --shell "$wid" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}
size() {  # prints "WIDTH HEIGHT"
  xdotool getwindowgeometry --shell "$wid" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}'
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
pause() { sleep 0.15; }

# The window's device scale, and its client origin on the screen (set by the test).
scale=1 x0=0 y0=0
# Moves the pointer to a logical client point: the middle of its block of device pixels.
at() { xdotool mousemove --sync $((x0 + scale * $1 + scale / 2)) $((y0 + scale * $2 + scale / 2)); }
# Client points of the controls (twips / 15): A at (32, 64), B at (32, 88), C at (32, 112), each
# 97 x 19; the solve button at (32, 152), 97 x 25; the close button at (272, 4), 17 x 17.
type_and_solve() {  # type_and_solve A B C
  at 80 73 && xdotool click 1 && pause && xdotool type --delay 30 -- "$1" && pause
  at 80 97 && xdotool click 1 && pause && xdotool type --delay 30 -- "$2" && pause
  at 80 121 && xdotool click 1 && pause && xdotool type --delay 30 -- "$3" && pause
  at 80 164 && xdotool click 1 && pause
}
# Drags the window with button $1 from the logical client point ($2, $3) by 40, 28 logical
# pixels in four steps, checks that it moved as far, and takes the new origin.
drag_window() {
  at "$2" "$3" && xdotool mousedown "$1" && pause
  for step in 1 2 3 4; do
    xdotool mousemove --sync $((x0 + scale * ($2 + 10 * step))) $((y0 + scale * ($3 + 7 * step)))
    sleep 0.05
  done
  xdotool mouseup "$1" && pause
  local want="$((x0 + 40 * scale)) $((y0 + 28 * scale))" x1 y1
  read -r x1 y1 < <(settled_geometry "$want")
  [ "$x1 $y1" = "$want" ] || fail "the drag moved the window from $x0,$y0 to $x1,$y1, not to $want"
  x0=$x1 y0=$y1
}
windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
# Waits until quadcalc shows $1 windows; false after a few seconds.
await_windows() {
  for _ in $(seq 60); do
    [ "$(windows)" -eq "$1" ] && return 0
    sleep 0.05
  done
  return 1
}
# Clicks OK on the message box that is up (75 x 23 logical pixels, centred, 14 above the
# bottom) at device scale $1, and waits for the box to close.
click_message_box_ok() {
  local scale=$1 box=""
  for _ in $(seq 60); do
    box=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^quadcalc$' 2>/dev/null | head -n1) && [ -n "$box" ] && break
    sleep 0.05
  done
  [ -n "$box" ] || fail "no message box appeared"
  eval "$(xdotool getwindowgeometry --shell "$box" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | sed 's/^/box_/')"
  xdotool mousemove --sync $((box_X + box_WIDTH / 2)) $((box_Y + box_HEIGHT - scale * (14 + 11))) click 1
  await_windows 1 || fail "the message box did not close on a click on OK"
}

# Waits until quadcalc has ended by itself (its close button) with status 0.
await_exit() {
  for _ in $(seq 200); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    fail "quadcalc still runs after a click on its close button"
  fi
  wait "$app_pid" || fail "quadcalc exited with status $?"
  app_pid=""
}

# Fails unless the two screenshots are the same pixels (both kept for a look when they differ).
same_frames() {
  [ -s "$1" ] || fail "the window wrote no screenshot"
  cmp -s "$1" "$2" || {
    mkdir -p "${TMPDIR:-/tmp}/$3.failed"
    cp "$1" "$2" "${TMPDIR:-/tmp}/$3.failed/"
    fail "the window's last frame differs from the headless one (kept in ${TMPDIR:-/tmp}/$3.failed)"
  }
}
