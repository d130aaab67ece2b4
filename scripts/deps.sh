#!/usr/bin/env bash
# The one list of Debian packages the project needs: `deps.sh run` installs what building and
# running the programs need, `deps.sh package` adds what making the Debian package needs, and
# `deps.sh test` adds what testing, benchmarking and fuzzing need.
# Installs only what is missing, so it is cheap to call before every build.
set -euo pipefail

run_packages=(
  # toolchain
  g++ cmake make pkg-config
  # window, input, pictures (the Wayland connection is polled beside the accessibility bus)
  libsdl2-dev libsdl2-image-dev libx11-dev libwayland-dev libpng-dev libjpeg62-turbo-dev
  # screen readers: ATK and the at-spi2-atk bridge
  libatk1.0-dev libatk-bridge2.0-dev
  # text layout and fonts
  libfreetype-dev libharfbuzz-dev libfribidi-dev libfontconfig-dev
  fonts-wine fonts-dejavu-core fonts-dejavu-extra
  # form files, command lines, formatting
  nlohmann-json3-dev libcli11-dev libfmt-dev
  # exact decimals and correctly rounded results
  libgmp-dev libmpfr-dev
)

# The Debian package: cpack's DEB generator reads the programs with file and finds the libraries
# they link with dpkg-shlibdeps (dpkg-dev).
package_packages=(dpkg-dev file)

test_packages=(
  # fuzzing
  clang-14 libclang-rt-14-dev
  # tests and benchmarks (cairo and pango only as the benchmark's reference; python3 times start-up)
  libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev libpango1.0-dev python3
  # real-window tests (xprop sets the X resources a test needs; xwininfo finds the compositor)
  xvfb xdotool xauth x11-utils
  # the native Wayland test: a compositor nested in Xvfb, and its screenshot client
  weston
  # a screen reader's view from outside: the accessibility bus and registry, a session bus,
  # pyatspi for the system python
  at-spi2-core dbus python3-pyatspi
  # the desktop files, the man pages and the Debian package (with its checker)
  desktop-file-utils appstream groff-base dpkg-dev file lintian
  # keyboard layouts for the real-window shortcut test
  x11-xkb-utils xkb-data
  # the kit's reference
  doxygen
)

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/deps.sh run|package|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
