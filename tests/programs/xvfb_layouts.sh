#!/usr/bin/env bash
# Ctrl shortcuts in the real window whatever keyboard layout is active: under "ir,us" with the
# Persian layout active, and under "ir" alone. The keys are sent by their key codes, so each
# arrives as its Persian letter: Ctrl and Ctrl+Shift with A, C, V, X, Z, Y select, copy, paste,
# cut, undo and redo, Ctrl with Left, Right, Backspace and Delete work by words, and no key held
# with Ctrl types its letter. The last frame must match a headless run of the same steps typed on
# Latin keys.
set -euo pipefail
bin=${1:?usage: xvfb_layouts.sh BIN_DIR}
quadcalc="$bin/quadcalc"

source "$(dirname "$0")/lib/xvfb.sh"
command -v setxkbmap >/dev/null || { echo "SKIP: setxkbmap is not installed (scripts/deps.sh installs it)"; exit 0; }

# The X key codes of the keys at the US positions of A, C, V, X, Z and Y.
a=38 c=54 v=55 x=53 z=52 y=29
for layout in ir,us ir; do
  setxkbmap -layout "$layout" || fail "setxkbmap -layout $layout failed"
  start_app --screenshot "$tmp/window.png"
  read -r x0 y0 < <(settled_geometry "356 286")
  # A: select all and copy; paste at the end of delta (Text8 at (160, 112), 70 x 19).
  at 80 73 && xdotool click 1 && pause && xdotool type --delay 30 "۱۲۳" && pause
  xdotool key ctrl+$a ctrl+$c && pause
  at 195 121 && xdotool click 1 && pause && xdotool key End ctrl+$v && pause
  # B: words deleted, undone and redone both ways, and a word deleted forwards.
  at 80 97 && xdotool click 1 && pause && xdotool type --delay 30 "۴۵ ۶۷" && pause
  xdotool key ctrl+BackSpace ctrl+$z ctrl+shift+$z ctrl+$z ctrl+$y ctrl+Left ctrl+Delete && pause
  # C: cut, and pasted into the root of delta (Text7 at (160, 136)); a word selected backwards
  # and copied over what B holds.
  at 80 121 && xdotool click 1 && pause && xdotool type --delay 30 "۸۹" && pause
  xdotool key ctrl+$a ctrl+$x && pause
  at 195 145 && xdotool click 1 && pause && xdotool key End ctrl+$v ctrl+shift+Left ctrl+$c \
    ctrl+Right && pause
  at 80 97 && xdotool click 1 && pause && xdotool key End ctrl+$v && pause
  at 280 12 && pause && xdotool click 1
  await_exit

  "$quadcalc" --headless --script - --screenshot "$tmp/headless.png" >/dev/null 2>"$tmp/headless.err" <<'STEPS' ||
type Text2 ۱۲۳
key Ctrl+A Ctrl+C
click Text8
key End Ctrl+V
expect Text8 ۱۲۳
type Text1 "۴۵ ۶۷"
key Ctrl+Backspace Ctrl+Z Ctrl+Shift+Z Ctrl+Z Ctrl+Y Ctrl+Left Ctrl+Delete
expect Text1 " "
type Text3 ۸۹
key Ctrl+A Ctrl+X
click Text7
key End Ctrl+V Ctrl+Shift+Left Ctrl+C Ctrl+Right
click Text1
key End Ctrl+V
expect Text1 " ۸۹"
expect Text3 ""
expect Text7 ۸۹
click VemoXPButton2
STEPS
    fail "the headless run failed: $(cat "$tmp/headless.err")"
  same_frames "$tmp/window.png" "$tmp/headless.png" "xvfb_layouts_${layout/,/_}"
done
echo "xvfb layouts: under ir,us (Persian active) and ir alone, the Ctrl shortcuts act and type nothing; frames match headless"
