#!/usr/bin/env bash
# The calculator at device scale 2 in a real window on a private X server: the scale comes from
# the server's Xft.dpi resource, the window is twice the logical size and crisp, and real input
# at device pixels lands on the logical ones: a message box answered, the coefficients typed,
# solved, the window dragged, closed. The last frame must match a headless run at scale 2.
set -euo pipefail
bin=${1:?usage: xvfb_scale.sh BIN_DIR}
quadcalc="$bin/quadcalc"

source "$(dirname "$0")/lib/xvfb.sh"
command -v xprop >/dev/null || { echo "SKIP: xprop is not installed (scripts/deps.sh installs it)"; exit 0; }

# A desktop at 192 dots per inch, as its settings daemon would announce it.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t192\n')"
"$quadcalc" --help | grep -q "now 2, from Xft.dpi" || fail "--help does not say that Xft.dpi chose 2"

scale=2
start_app --screenshot "$tmp/window.png"
read -r w h < <(size)
[ "$w $h" = "622 390" ] || fail "the window is $w x $h, not 622 x 390"
# Centred on the screen of 512 x 384 logical pixels: (100, 94), halves floored; doubled.
read -r x0 y0 < <(settled_geometry "200 188")
[ "$x0 $y0" = "200 188" ] || fail "window at $x0,$y0, not centred at 200,188"

# The message box, drawn at scale 2 too.
at 80 164 && xdotool click 1
click_message_box_ok 2

type_and_solve 1 -3 2
# By 40, 28 logical pixels: 80, 56 on the screen.
drag_window 1 150 12

at 280 12 && pause && xdotool click 1
await_exit

cat >"$tmp/steps.txt" <<'STEPS'
click VemoXPButton1
expect MsgBox please Enter A number
click Text2
type Text2 1
click Text1
type Text1 -3
click Text3
type Text3 2
click VemoXPButton1
move 150 12
down
move 190 40
up
wait 100
expect Text4 1
expect Text5 2
click VemoXPButton2
STEPS
"$quadcalc" --headless --scale 2 --script "$tmp/steps.txt" --screenshot "$tmp/headless.png" >/dev/null 2>"$tmp/headless.err" ||
  fail "the headless run failed: $(cat "$tmp/headless.err")"
same_frames "$tmp/window.png" "$tmp/headless.png" xvfb_scale
echo "xvfb scale: 2 from Xft.dpi; 622 x 390, centred; message box answered; solved; dragged; closed; frame matches headless"
