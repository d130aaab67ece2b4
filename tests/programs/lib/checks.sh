# Shared by the tests that check many things and count what fails. Source it with the build
# tree's bin folder as the test's first argument: it sets $bin and $build (the tree), a scratch
# folder $tmp removed at exit, and fail(), which reports one failure and goes on; finish() ends
# the test with the verdict. Leak reports leave out their list of suppressions, which would add
# lines to what the programs print.

bin=$(cd "${1:?usage: $(basename "$0") BIN_DIR}" && pwd)
build=$(dirname "$bin")
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# finish MESSAGE: MESSAGE when nothing failed; the status is 1 when something did.
finish() {
  [ "$failures" -eq 0 ] && echo "$1"
  exit $((failures > 0))
}

# same_lines WHAT EXPECTED ACTUAL: fails, naming WHAT and showing the difference, unless the two
# lists are the same.
same_lines() {
  [ "$2" = "$3" ] || fail "$1:"$'\n'"$(diff <(echo "$2") <(echo "$3") | sed 's/^/  /')"
}

# The files below a folder, as paths relative to it, sorted.
files_under() {
  (cd "$1" && find . -type f | sed 's|^\./||' | sort)
}

# install_component COMPONENT PREFIX: `cmake --install` of one component of the build tree.
install_component() {
  cmake --install "$build" --prefix "$2" --component "$1" >"$tmp/install-$1.log" 2>&1 || {
    cat "$tmp/install-$1.log"
    fail "cmake --install --component $1 failed"
  }
}
