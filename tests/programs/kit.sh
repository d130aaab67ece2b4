#!/usr/bin/env bash
# The development kit: `cmake --install` puts the public headers, the libraries, the CMake
# package and vemo.pc in place; every installed header compiles alone and includes only installed
# headers; both examples build out of tree against that prefix alone, through find_package and
# through pkg-config, from the copy the kit installs beside its guide, and run headless to a
# screenshot. In a sanitized tree the examples are
# built with the same sanitizers, since the libraries carry them.
set -euo pipefail
source "$(dirname "$0")/lib/checks.sh"
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
cxx=$(cache CMAKE_CXX_COMPILER)
flags=""
[ "$(cache VEMO_SANITIZE)" = ON ] && flags="-fsanitize=address,undefined -fno-sanitize-recover=all"

prefix="$tmp/prefix"
install_component dev "$prefix"
# Only what hosts need is public: these, and the headers they include, and nothing else.
entries=(button/vemo_xp_button.h button/button_type.h platform/forms/application/application.h
  platform/forms/form.h platform/forms/files/form_file.h platform/forms/hosting/control_registry.h
  platform/forms/error.h platform/display/headless/headless_display.h
  platform/display/sdl/sdl_display.h platform/gdi/gdi.h)
include="$prefix/include/vemo"
declare -A reached=()
queue=("${entries[@]}")
while [ ${#queue[@]} -gt 0 ]; do
  header=${queue[0]}
  queue=("${queue[@]:1}")
  [ -n "${reached[$header]:-}" ] && continue
  reached[$header]=1
  if [ ! -f "$include/$header" ]; then
    fail "$header is not installed"
    continue
  fi
  for next in $(sed -n 's/^#include "\(.*\)"$/\1/p' "$include/$header"); do queue+=("$next"); done
done
installed=$(files_under "$include")
same_lines "the installed headers are not those the entry headers reach" \
  "$(printf '%s\n' "${!reached[@]}" | sort)" "$installed"
libdir=$(cd "$prefix" && dirname "$(find . -name vemo.pc)" | sed 's|^\./||; s|/pkgconfig$||')
for file in libvemo_gdi.a libvemo_forms.a libvemo_button.a libvemo_display_headless.a \
  libvemo_display_sdl.a pkgconfig/vemo.pc cmake/vemo/vemoConfig.cmake \
  cmake/vemo/vemoConfigVersion.cmake cmake/vemo/vemoTargets.cmake; do
  [ -f "$prefix/$libdir/$file" ] || fail "$libdir/$file is not installed"
done

export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
pkg-config --exists vemo || fail "pkg-config does not find vemo: $(pkg-config --print-errors vemo 2>&1)"
warnings="-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror"
# Each header alone, as a host's first include, with the warnings the project builds with.
for header in $installed; do
  echo "#include \"$header\"" >"$tmp/alone.cpp"
  # shellcheck disable=SC2046,SC2086
  "$cxx" -std=c++20 -fsyntax-only $warnings $(pkg-config --cflags vemo) "$tmp/alone.cpp" 2>"$tmp/alone.err" ||
    fail "$header does not compile alone: $(head -n5 "$tmp/alone.err")"
done

# The examples as the kit installs them, copied to a folder of their own to be built there.
doc="$prefix/share/doc/libvemo-dev"
[ -f "$doc/hosting.md" ] || fail "share/doc/libvemo-dev/hosting.md is not installed"
cp -r "$doc/examples" "$tmp/examples"
run_example() {  # NAME BINARY HOW
  "$2" --headless --screenshot "$tmp/$1-$3.png" >"$tmp/$1.out" 2>"$tmp/$1.err" ||
    fail "$1 ($3) exited $?: $(cat "$tmp/$1.err")"
  [ "$(head -c8 "$tmp/$1-$3.png" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "$1 ($3) wrote no PNG"
}
for example in hello_button image_list; do
  src="$tmp/examples/$example"
  [ -f "$src/CMakeLists.txt" ] || {
    fail "examples/$example is missing"
    continue
  }
  if cmake -S "$src" -B "$tmp/build-$example" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$tmp/$example.cmake.log" 2>&1 &&
    cmake --build "$tmp/build-$example" -j2 >>"$tmp/$example.cmake.log" 2>&1; then
    run_example "$example" "$tmp/build-$example/$example" cmake
  else
    fail "$example does not build through find_package: $(tail -n20 "$tmp/$example.cmake.log")"
  fi
  # shellcheck disable=SC2046,SC2086
  if "$cxx" -std=c++20 $flags -I"$tmp/examples" -DEXAMPLE_DIR="\"$src\"" "$src/main.cpp" \
    -o "$tmp/$example-pc" $(pkg-config --cflags --libs vemo) 2>"$tmp/$example.pc.log"; then
    run_example "$example" "$tmp/$example-pc" pkg-config
  else
    fail "$example does not build through pkg-config: $(tail -n20 "$tmp/$example.pc.log")"
  fi
done

finish "kit: headers, libraries and packages in place; both examples build both ways and run"
