#!/usr/bin/env bash
# quadcalc from the command line: --solve prints its exact lines (also for values that begin with
# "-" or are empty); --script returns its status; without a display it runs the demonstration.
set -euo pipefail
bin=${1:?usage: quadcalc_cli.sh BIN_DIR}
quadcalc="$(cd "$bin" && pwd)/quadcalc"
failures=0
# Under the leak checker its list of suppressions would add lines to stderr.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
tab=$'\t'

check() {  # check "description" STATUS "expected lines" args...: exit 0 answered, 1 refused
  local what=$1 want=$2 expected=$3
  shift 3
  local actual status=0
  actual=$("$quadcalc" --solve "$@" 2>/dev/null) || status=$?
  if [ "$status" -ne "$want" ]; then
    echo "FAIL: $what: quadcalc exited $status, not $want"
    failures=$((failures + 1))
  fi
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $what"
    diff <(echo "$expected") <(echo "$actual") || true
    failures=$((failures + 1))
  fi
}

check "two roots" 0 "Text8${tab}1
Text7${tab}1
Text4${tab}1
Text5${tab}2
Text6${tab}پايان انجام محاسبات
Focus${tab}VemoXPButton1" 1 -3 2

check "double root keeps the status" 0 "Text8${tab}0
Text7${tab}0
Text4${tab}-1
Text5${tab}-1
Text6${tab}وضعيت
Focus${tab}VemoXPButton1" 1 2 1

check "negative delta" 0 "MsgBox${tab}دلتا منفي مي باشد و معادله ريشه حقيقي ندارد
Text8${tab}-4
Text7${tab}
Text4${tab}X1
Text5${tab}X2
Text6${tab}پايان عمليات بدون نمايش ريشه ها
Focus${tab}VemoXPButton1" 1 0 1

check "empty B" 1 "MsgBox${tab}please Enter B number
Text8${tab}
Text7${tab}
Text4${tab}X1
Text5${tab}X2
Text6${tab}وضعيت
Focus${tab}Text1" 1 "" ""

check "small root" 0 "Text8${tab}1E+16
Text7${tab}100000000
Text4${tab}-100000000
Text5${tab}-1E-08
Text6${tab}پايان انجام محاسبات
Focus${tab}VemoXPButton1" 1 1e8 1

check "A is 0" 1 "MsgBox${tab}A is 0: the equation is not quadratic
Text8${tab}
Text7${tab}
Text4${tab}X1
Text5${tab}X2
Text6${tab}وضعيت
Focus${tab}Text2" 0 1 2

check "not a number" 1 "MsgBox${tab}A is not a number
Text8${tab}
Text7${tab}
Text4${tab}X1
Text5${tab}X2
Text6${tab}وضعيت
Focus${tab}Text2" abc 1 1

# --script from standard input: its status is the program's, its dump goes to standard output.
script=$'type Text2 1\ntype Text1 -3\ntype Text3 2\nclick VemoXPButton1\nexpect Text5 2'
if ! "$quadcalc" --headless --script - <<<"$script" >/dev/null 2>&1; then
  echo "FAIL: a passing script did not exit 0"
  failures=$((failures + 1))
fi
status=0
"$quadcalc" --headless --script - <<<$'expect Text4 nothing' >/dev/null 2>&1 || status=$?
if [ "$status" -ne 1 ]; then
  echo "FAIL: a failed expect exited $status, not 1"
  failures=$((failures + 1))
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# A bad line stops the script: its number and why on stderr, the lines after it not run.
status=0
"$quadcalc" --headless --script - <<<$'type Text2 1\nwait soon\nexpect Text2 never' \
  >/dev/null 2>"$tmp/bad.err" || status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 1 ] || ! grep -q "^line 2: .*soon" "$tmp/bad.err"; then
  echo "FAIL: a bad line: status $status, stderr: $(cat "$tmp/bad.err")"
  failures=$((failures + 1))
fi

# Without a display, or with one that cannot be reached: one line on stderr says so and names
# the variable it looked at, status 1, nothing printed and no file written.
for display in "" ":$((RANDOM % 1000 + 5000))"; do
  mkdir "$tmp/cwd"
  status=0
  if [ -z "$display" ]; then
    (cd "$tmp/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$quadcalc" >../out.txt 2>../err.txt) ||
      status=$?
  else
    (cd "$tmp/cwd" && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" timeout 30 \
      "$quadcalc" >../out.txt 2>../err.txt) || status=$?
  fi
  what="display '${display}'"
  [ "$status" -eq 1 ] || { echo "FAIL: $what: quadcalc exited $status"; failures=$((failures + 1)); }
  if [ "$(wc -l <"$tmp/err.txt")" -ne 1 ] || ! grep -q "^quadcalc: cannot open display (.*DISPLAY" "$tmp/err.txt" ||
    { [ -n "$display" ] && ! grep -qF "DISPLAY=$display" "$tmp/err.txt"; }; then
    echo "FAIL: $what: not one line about the display it looked for: $(cat "$tmp/err.txt")"
    failures=$((failures + 1))
  fi
  [ ! -s "$tmp/out.txt" ] || { echo "FAIL: $what: printed $(cat "$tmp/out.txt")"; failures=$((failures + 1)); }
  [ -z "$(ls -A "$tmp/cwd")" ] || { echo "FAIL: $what: wrote $(ls -A "$tmp/cwd")"; failures=$((failures + 1)); }
  rm -rf "$tmp/cwd"
done

# --headless alone is the demonstration: it solves 1, -3, 2, says so, and writes a screenshot
# only where --screenshot asks.
mkdir "$tmp/cwd"
(cd "$tmp/cwd" && env -u DISPLAY -u WAYLAND_DISPLAY "$quadcalc" --headless >../out.txt 2>../err.txt) ||
  { echo "FAIL: --headless exited $?"; failures=$((failures + 1)); }
grep -q "^Text5${tab}2$" "$tmp/out.txt" || { echo "FAIL: --headless printed no roots"; failures=$((failures + 1)); }
grep -q "headless: solving 1, -3, 2" "$tmp/err.txt" || { echo "FAIL: --headless: $(cat "$tmp/err.txt")"; failures=$((failures + 1)); }
[ -z "$(ls -A "$tmp/cwd")" ] || { echo "FAIL: --headless wrote $(ls -A "$tmp/cwd")"; failures=$((failures + 1)); }
rm -rf "$tmp/cwd"

# A broken form file is refused with a message and a non-zero status.
echo '{"form": {"clientWidth": "wide"}}' >"$tmp/broken.json"
if "$quadcalc" --headless --form "$tmp/broken.json" --script - </dev/null >/dev/null 2>"$tmp/form.err"; then
  echo "FAIL: a broken form file was accepted"
  failures=$((failures + 1))
fi
grep -q "broken.json" "$tmp/form.err" || { echo "FAIL: the form error does not name the file"; failures=$((failures + 1)); }

# Screenshots hold device pixels: --scale first, else what the desktop asks for.
shot_size() {  # shot_size [VAR=VALUE...] quadcalc [ARGS...]: the size of its --solve screenshot
  rm -f "$tmp/scaled.png"
  env -u DISPLAY -u GDK_SCALE -u QT_SCALE_FACTOR "$@" --solve 1 -3 2 --screenshot "$tmp/scaled.png" \
    >/dev/null 2>&1 || true
  od -An -tu1 -j16 -N8 "$tmp/scaled.png" 2>/dev/null | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}'
}
for case in "622x390 $quadcalc --scale 2" "933x585 GDK_SCALE=3 $quadcalc" \
  "311x195 QT_SCALE_FACTOR=2 $quadcalc --scale 1"; do
  # shellcheck disable=SC2086  # the words of each case are separate arguments
  got=$(shot_size ${case#* })
  [ "$got" = "${case%% *}" ] || { echo "FAIL: '${case#* }': a '$got' screenshot"; failures=$((failures + 1)); }
done

# Without a window no SDL library is loaded, and without a display no X library either: the
# dynamic loader names every file it maps.
for run in "--solve 1 -3 2" "--headless --script -"; do
  # shellcheck disable=SC2086  # the words of each run are separate arguments
  mapped=$(env -u DISPLAY LD_DEBUG=files "$quadcalc" $run </dev/null 2>&1 >/dev/null |
    grep -o 'file=[^ ]*\(SDL\|libX11\|libxcb\)[^ ]*' | sort -u || true)
  [ -z "$mapped" ] || { echo "FAIL: quadcalc $run maps $mapped"; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] && echo "quadcalc: all command-line cases pass"
exit $((failures > 0))
