#!/usr/bin/env bash
# The calculator in a real window on a private X server, driven by real input events: answer a
# message box (modal for the window, not above other programs), type the coefficients, solve with
# Return, copy and paste through the clipboard and the primary selection, drag the window by its
# background, close it with its own button. The window's title properties hold the Persian title,
# its icon property every size the icon generator draws. Without a session bus it starts none (the
# D-Bus library would autolaunch one for the X display, which would outlive the program).
# The last frame must match a headless run of the same steps pixel for pixel.
set -euo pipefail
bin=${1:?usage: xvfb_window.sh BIN_DIR}
quadcalc="$bin/quadcalc"

source "$(dirname "$0")/lib/xvfb.sh"

# No session bus: neither an address nor the socket in the runtime folder.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The D-Bus processes started for this test's X server: they carry its DISPLAY.
# Those an earlier run left on the same display number are listed before the window starts and
# left out.
buses_for_display() {
  local pid
  for pid in $(pgrep -x 'dbus-daemon|dbus-launch'); do
    grep -qxF "$pid" <<<"$buses_before" && continue
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "DISPLAY=$DISPLAY" && echo "$pid"
  done
  return 0
}
buses_before=""
buses_before=$(buses_for_display)

start_app --screenshot "$tmp/window.png"
# The title, in both the old and the new property, as window managers and pagers read it.
title="ماشين حساب معادله درجه دوم"
props=$(LC_ALL=C.UTF-8 xprop -id "$wid" WM_NAME _NET_WM_NAME WM_CLASS)
grep -qF "WM_NAME(COMPOUND_TEXT) = \"$title\"" <<<"$props" || fail "WM_NAME: $props"
grep -qF "_NET_WM_NAME(UTF8_STRING) = \"$title\"" <<<"$props" || fail "_NET_WM_NAME: $props"
grep -qF 'WM_CLASS(STRING) = "quadcalc", "quadcalc"' <<<"$props" || fail "WM_CLASS: $props"
# The icon at every size, smallest first, each the icon generator's picture (a task bar picks).
# They follow the first frame, so the window may show a moment before they are there.
for _ in $(seq 20); do
  xprop -len 16777216 -id "$wid" -notype -f _NET_WM_ICON 32c ' $0+' _NET_WM_ICON >"$tmp/icon.txt"
  icon=$(python3 "$(dirname "$0")/lib/net_wm_icon.py" "$tmp/icon.txt" "$bin/gen-icon" \
    16 24 32 48 64 128 256 2>&1) && break
  sleep 0.1
done
[ -z "$icon" ] || fail "$icon"
read -r x0 y0 < <(settled_geometry "356 286")
# Centred on the 1024 x 768 screen: (1024 - 311) / 2 and (768 - 195) / 2, halves floored.
[ "$x0 $y0" = "356 286" ] || fail "window at $x0,$y0, not centred at 356,286"

# Solving with every box empty asks for A in a message box of its own, modal until Return.
at 80 164 && xdotool click 1
await_windows 2 || fail "no message box window appeared"
box=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^quadcalc$' 2>/dev/null | head -n1)
boxprops=$(xprop -id "$box" WM_TRANSIENT_FOR _NET_WM_STATE _NET_WM_WINDOW_TYPE)
grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$wid")\$" <<<"$boxprops" ||
  fail "the message box is not transient for the window: $boxprops"
grep -q "_NET_WM_STATE_MODAL" <<<"$boxprops" || fail "the message box is not modal: $boxprops"
if grep -q "_NET_WM_STATE_ABOVE" <<<"$boxprops"; then
  fail "the message box is above every window: $boxprops"
fi
grep -q "_NET_WM_WINDOW_TYPE_DIALOG" <<<"$boxprops" || fail "the message box is no dialog: $boxprops"
xdotool key Return
await_windows 1 || fail "the message box did not close on Return"
# Again, and this time a click on its OK button.
at 80 164 && xdotool click 1
click_message_box_ok 1
# Type 1, -3 and 2; Return in the C box solves (the solve button is the form's default).
at 80 73 && xdotool click 1 && pause && xdotool type --delay 30 "1" && pause
at 80 97 && xdotool click 1 && pause && xdotool type --delay 30 -- "-3" && pause
at 80 121 && xdotool click 1 && pause && xdotool type --delay 30 "2" && pause
xdotool key Return && pause

# Through the clipboard: copy A, paste it after the root of delta (Text7 at (160, 136), 70 x 19).
at 80 73 && xdotool click 1 && pause && xdotool key ctrl+a ctrl+c && pause
at 195 145 && xdotool click 1 && pause && xdotool key End ctrl+v && pause
# Through the primary selection: a double click selects A's "1", a middle click in delta (Text8
# at (160, 112), 70 x 19) pastes it at the click, after delta's "1".
at 80 73 && xdotool click --repeat 2 --delay 60 1 && pause
at 220 121 && xdotool click 2 && pause

# Drag by the background (right button, which drags as well as the left one).
drag_window 3 150 12

# A press on a label (the equation, at (48, 48), 81 x 17) does not drag.
at 60 56 && xdotool mousedown 1 && pause
xdotool mousemove --sync $((x0 + 100)) $((y0 + 80)) && pause
xdotool mouseup 1 && sleep 0.5
read -r x1 y1 < <(geometry)
[ "$x1 $y1" = "$x0 $y0" ] || fail "a press on a label dragged the window to $x1,$y1"

at 280 12 && pause && xdotool click 1
await_exit
launched=$(buses_for_display)
[ -z "$launched" ] || fail "the window run without a session bus launched one: $(ps -o pid=,args= -p $launched)"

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
key Return
expect Text4 1
click Text2
key Ctrl+A Ctrl+C
click Text7
key End Ctrl+V
expect Text7 11
wait 600
dblclick Text2
move 220 121
down middle
up middle
expect Text8 11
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
expect Text8 11
expect Text4 1
expect Text5 2
click VemoXPButton2
STEPS
"$quadcalc" --headless --script "$tmp/steps.txt" --screenshot "$tmp/headless.png" >/dev/null 2>"$tmp/headless.err" ||
  fail "the headless run failed: $(cat "$tmp/headless.err")"
same_frames "$tmp/window.png" "$tmp/headless.png" xvfb_window

# A form with an icon of its own shows that one alone: the sizes are the program's icon.
python3 - "$VEMO_SOURCE_DIR/app/resources" "$tmp" <<'PY'
import json, shutil, struct, sys, zlib
resources, tmp = sys.argv[1:]
form = json.load(open(f"{resources}/form1.json"))
form["form"]["icon"] = "other.png"
json.dump(form, open(f"{tmp}/other.json", "w"), ensure_ascii=False)
shutil.copy(f"{resources}/background.jpg", tmp)
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = zlib.compress(b"".join(b"\0" + b"\xc0\x20\x20" * 16 for _ in range(16)))
open(f"{tmp}/other.png", "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 2, 0, 0, 0))
                                     + chunk(b"IDAT", rows) + chunk(b"IEND", b""))
PY
start_app --form "$tmp/other.json"
sleep 0.5
other=$(xprop -id "$wid" -notype -f _NET_WM_ICON 32c ' $0+' _NET_WM_ICON)
[ "$(tr -cd , <<<"$other" | wc -c)" -eq $((2 + 16 * 16 - 1)) ] && [[ "$other" == "_NET_WM_ICON 16, 16, "* ]] ||
  fail "a form's own 16 x 16 icon is not the window's only one: ${other:0:80}"
echo "xvfb window: no bus launched; titled; its icon in seven sizes (another form's icon alone); centred; modal message box answered; solved with Return; pasted from the clipboard and the primary selection; dragged; closed; frame matches headless"
