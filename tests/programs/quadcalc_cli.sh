#!/usr/bin/env bash
# quadcalc --solve: the exact lines for the usual outcomes, values that begin with "-" or are empty.
set -euo pipefail
bin=${1:?usage: quadcalc_cli.sh BIN_DIR}
quadcalc="$bin/quadcalc"
failures=0
tab=$'\t'

check() {  # check "description" "expected lines" args...
  local what=$1 expected=$2
  shift 2
  local actual
  if ! actual=$("$quadcalc" --solve "$@" 2>/dev/null); then
    echo "FAIL: $what: quadcalc exited with an error"
    failures=$((failures + 1))
    return
  fi
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $what"
    diff <(echo "$expected") <(echo "$actual") || true
    failures=$((failures + 1))
  fi
}

check "two roots" "Text8${tab}1
Text7${tab}1
Text4${tab}1
Text5${tab}2
Text6${tab}پايان انجام محاسبات
Focus${tab}VemoXPButton1" 1 -3 2

check "double root keeps the status" "Text8${tab}0
Text7${tab}0
Text4${tab}-1
Text5${tab}-1
Text6${tab}وضعيت
Focus${tab}VemoXPButton1" 1 2 1

check "negative delta" "MsgBox${tab}دلتا منفي مي باشد و معادله ريشه حقيقي ندارد
Text8${tab}-4
Text7${tab}
Text4${tab}X1
Text5${tab}X2
Text6${tab}پايان عمليات بدون نمايش ريشه ها
Focus${tab}VemoXPButton1" 1 0 1

check "empty B" "MsgBox${tab}please Enter B number
Text8${tab}
Text7${tab}
Text4${tab}X1
Text5${tab}X2
Text6${tab}وضعيت
Focus${tab}Text1" 1 "" ""

check "small root" "Text8${tab}1E+16
Text7${tab}100000000
Text4${tab}-100000000
Text5${tab}-1E-08
Text6${tab}پايان انجام محاسبات
Focus${tab}VemoXPButton1" 1 1e8 1

if ! "$quadcalc" --solve 1 2 >/dev/null 2>&1; then :; else
  echo "FAIL: two values were accepted"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "quadcalc --solve: all cases pass"
exit $((failures > 0))
