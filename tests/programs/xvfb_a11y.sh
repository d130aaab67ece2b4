#!/usr/bin/env bash
# A screen reader's view of the calculator in a real window: on a private X server and a private
# session bus, a pyatspi client (a11y_reader.py, with the system python) reads the tree and
# drives the window through AT-SPI2. Then, on the same bus, the window with NO_AT_BRIDGE=1 stays
# out of the registry; and without any bus it runs and says nothing on stderr.
set -euo pipefail
bin=${1:?usage: xvfb_a11y.sh BIN_DIR}
quadcalc="$bin/quadcalc"
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v dbus-run-session >/dev/null || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: dbus or python3-pyatspi is not installed (scripts/deps.sh installs them)"
  exit 0
fi
source "$here/lib/xvfb.sh"

# A runtime folder of our own: the session bus and the accessibility bus meet nobody else's.
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS NO_AT_BRIDGE

# Inside the session: the reader's checks, then the window turned off.
session() {
  trap '[ -n "$app_pid" ] && stop "$app_pid"' EXIT
  "$quadcalc" >"$tmp/app.out" 2>"$tmp/app.err" &
  app_pid=$!
  /usr/bin/python3 "$here/a11y_reader.py" "$app_pid" || fail "the reader's checks failed"
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "quadcalc still runs after its close button's action"
  wait "$app_pid" || fail "quadcalc exited with status $?"
  app_pid=""
  [ ! -s "$tmp/app.err" ] || fail "quadcalc said something on stderr"

  NO_AT_BRIDGE=1 start_app
  /usr/bin/python3 "$here/a11y_reader.py" --absent "$app_pid" || fail "NO_AT_BRIDGE=1: the window is on the bus"
  stop "$app_pid"
  app_pid=""
  [ ! -s "$tmp/app.err" ] || fail "NO_AT_BRIDGE=1: quadcalc said something on stderr"
}
export -f session start_app fail stop
export quadcalc here tmp app_pid
dbus-run-session -- bash -c 'set -euo pipefail; session' 2>"$tmp/bus.err" || {
  status=$?
  sed 's/^/  bus: /' "$tmp/bus.err"
  exit "$status"
}

# No bus at all: the window runs as before and says nothing about it.
XDG_RUNTIME_DIR="$tmp/none" start_app
stop "$app_pid"
app_pid=""
[ ! -s "$tmp/app.err" ] || fail "no bus: quadcalc said something on stderr"
echo "PASS: a reader reads and drives the window; off, it is absent; without a bus, silent"
