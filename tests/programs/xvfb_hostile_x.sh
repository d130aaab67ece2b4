#!/usr/bin/env bash
# The window against other X clients and the window manager: 10,000 random client messages and a
# drag from a source that is gone, a selection as large as a text box takes, read whole and asked
# for by a window that closes at once, and a resize to 32767 x 32767. The window lives through
# each, keeps its size and its fixed size hints, and still ends by its close button with status 0.
# When the X server itself goes, the program ends with status 1 and a message. Each case prints
# its time and the window's peak memory.
set -euo pipefail
bin=${1:?usage: xvfb_hostile_x.sh BIN_DIR}
quadcalc="$bin/quadcalc"
client="$bin/x-test-client"
[ -x "$client" ] || { echo "SKIP: $client is not built"; exit 0; }

source "$(dirname "$0")/lib/xvfb.sh"

alive() {  # alive CASE: the window still runs and answers; prints the case's time and peak memory
  kill -0 "$app_pid" 2>/dev/null || fail "$1: quadcalc ended"
  xdotool getwindowname "$wid" >/dev/null 2>&1 || fail "$1: the window is gone"
  local peak
  peak=$(awk '/^VmHWM/{print $2 / 1024 " MB"}' "/proc/$app_pid/status")
  echo "  $1: survived in $(($(date +%s%N) / 1000000 - started)) ms, peak $peak"
}
begin() { started=$(($(date +%s%N) / 1000000)); }
# Runs a check until it holds, for a few seconds: the window may be slow under load.
eventually() {
  for _ in $(seq 60); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# A text box holding the largest text it takes (1 MB), the rest of the form as built.
big=$((1024 * 1024))
python3 - "$VEMO_SOURCE_DIR/app/resources/form1.json" "$tmp/big.json" "$big" <<'PY'
import json, sys
form = json.load(open(sys.argv[1]))
for control in form["controls"]:
    if control["name"] == "Text2":
        control["text"] = "1" * int(sys.argv[3])
json.dump(form, open(sys.argv[2], "w"), ensure_ascii=False)
PY
start_app --form "$tmp/big.json"
read -r x0 y0 < <(geometry)

begin
"$client" flood "$wid" 10000 || fail "the flood did not go out"
"$client" vanished-drop "$wid" || fail "the drop did not go out"
# The window works through its queue; a click on a box shows that it got there.
at 80 97 && xdotool click 1 && sleep 0.5
alive "10,000 random client messages and a drop from a vanished source"

# Selecting the whole box offers it as the primary selection.
begin
at 80 73 && xdotool click 1 && pause && xdotool key ctrl+a && pause
primary_whole() { got=$(timeout 5 "$client" fetch PRIMARY) && [ "$got" = "$big" ]; }
eventually primary_whole || fail "the primary selection was not served whole: $got"
"$client" vanished-request PRIMARY || fail "the request did not go out"
sleep 0.3
alive "a selection of $big bytes, served and asked for by a vanished window"

begin
xdotool windowsize "$wid" 32767 32767 && sleep 0.5
alive "a resize to 32767 x 32767"
restored() { [ "$(size)" = "311 195" ]; }
eventually restored || fail "the window is $(size) after the resize, not 311 195"
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q "program specified minimum size: 311 by 195" <<<"$hints" || fail "no minimum size: $hints"
grep -q "program specified maximum size: 311 by 195" <<<"$hints" || fail "no maximum size: $hints"

at 280 12 && pause && xdotool click 1
await_exit
# Each kind of error is written once.
sed 's/^/  /' "$tmp/app.err"
[ "$(sort "$tmp/app.err" | uniq -d)" = "" ] || fail "an error was reported twice"

# An error read only as the display closes its connections is survived too: SDL puts back the
# handler it found before it closes them.
late=$("$bin/x-late-error" 2>"$tmp/late.err") || fail "an X error read as the display closed ended the program: $(cat "$tmp/late.err")"
[ "$late" = survived ] || fail "x-late-error said: $late"
echo "  an X error read as the display closed: survived"

# The X server goes away under the window: the program ends at once with a message, not a crash.
# Xlib ends it from inside the event loop, everything still held: no leak check for this run.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" start_app
begin
stop "$xvfb_pid"
xvfb_pid=""
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
eventually ended || fail "quadcalc still runs without its X server"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 1 ] || fail "quadcalc ended with status $status without its X server"
# Xlib words it by the last call on the socket: "broken" when that call saw the server close it,
# else "fatal IO error" with its errno (EAGAIN at times, by timing). Either names the lost server.
grep -Eq "X connection to .* broken|XIO: +fatal IO error .* on X server" "$tmp/app.err" || fail "no message about the lost X server: $(cat "$tmp/app.err")"
echo "  the X server gone: exit $status in $(($(date +%s%N) / 1000000 - started)) ms, \"$(head -n1 "$tmp/app.err")\""
echo "xvfb hostile x: random messages, a vanished drop source, a 1 MB selection, a vanished requestor and a huge resize survived; closed with status 0; ended with a message when the server went"
