#!/usr/bin/env bash
# Installing: `cmake --install` of the calculator into a temporary prefix puts every file in
# place and nothing else; the desktop entry and the metainfo pass their validators; the icons
# have their sizes; the man page formats without a warning. `cpack -G DEB` packs the same files
# under /usr and declares what they need at run time, and packs the development kit (kit.sh
# checks what it holds) as libvemo-dev.
set -euo pipefail
source "$(dirname "$0")/lib/checks.sh"
for tool in desktop-file-validate appstreamcli groff cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh test installs it)"; exit 1; }
done

id=org.vemo.quadcalc
expected=(
  bin/quadcalc bin/vemo-render bin/vemo-gallery lib/quadcalc/quadcalc-window.so
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  share/man/man1/quadcalc.1.gz share/man/man1/vemo-render.1.gz share/man/man1/vemo-gallery.1.gz
  "share/icons/hicolor/32x32/apps/$id.png"
  "share/icons/hicolor/48x48/apps/$id.png"
  "share/icons/hicolor/64x64/apps/$id.png"
  "share/icons/hicolor/128x128/apps/$id.png"
  "share/icons/hicolor/256x256/apps/$id.png"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/doc/quadcalc/copyright share/doc/quadcalc/changelog.gz
)
sorted_expected=$(printf '%s\n' "${expected[@]}" | sort)

prefix="$tmp/prefix"
install_component quadcalc "$prefix"
same_lines "installed files differ from the list" "$sorted_expected" "$(files_under "$prefix")"
for program in quadcalc vemo-render vemo-gallery; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
"$prefix/bin/quadcalc" --version | grep -q '^quadcalc [0-9]' || fail "the installed quadcalc does not run"
# The installed program finds its window module where it was installed: without a display it
# says it cannot open one, not that the module is missing.
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quadcalc" 2>"$tmp/nodisplay.err" && fail "quadcalc without a display exits 0"
grep -q "cannot open display (neither DISPLAY nor WAYLAND_DISPLAY" "$tmp/nodisplay.err" ||
  fail "the installed quadcalc does not reach its window module: $(cat "$tmp/nodisplay.err")"

desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" >"$tmp/desktop.err" 2>&1 || fail "desktop-file-validate: $(cat "$tmp/desktop.err")"
[ -s "$tmp/desktop.err" ] && fail "desktop-file-validate warns: $(cat "$tmp/desktop.err")"
grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the icon $id"
grep -qx "Exec=quadcalc" "$desktop" || fail "the entry does not start quadcalc"
grep -qx "Categories=Education;Math;" "$desktop" || fail "the entry's categories"
grep -q "^Name\[fa\]=..*" "$desktop" || fail "the entry has no Persian name"
grep -q "^Comment\[fa\]=..*" "$desktop" || fail "the entry has no Persian comment"
appstreamcli validate --no-net --no-color "$prefix/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$tmp/as.log")"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done
grep -q '<svg ' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

# The man pages: no formatting warning; quadcalc's asks for tbl (its BOXES table) on its first
# line, as man reads it, and has every section the user looks for.
for page in quadcalc vemo-render vemo-gallery; do
  gzip -dc "$prefix/share/man/man1/$page.1.gz" >"$tmp/$page.1"
  groff -k -t -man -Tutf8 -ww -z "$tmp/$page.1" 2>"$tmp/groff.err" || fail "groff failed on $page.1"
  [ -s "$tmp/groff.err" ] && fail "the man page $page.1 warns: $(cat "$tmp/groff.err")"
done
[ "$(head -n1 "$tmp/quadcalc.1")" = "'\\\" t" ] || fail "quadcalc.1 does not ask for tbl: $(head -n1 "$tmp/quadcalc.1")"
for section in OPTIONS BOXES "SCRIPT LANGUAGE" "EXIT STATUS"; do
  grep -q "^\.SH \"*$section" "$tmp/quadcalc.1" || fail "the man page has no $section section"
done
grep -q "Text2.*A" "$tmp/quadcalc.1" || fail "the man page does not name the A box"

# lintian, where it is installed, finds no error in a package, nor a pkg-config file that a cross
# build would take for its own.
lint() {
  command -v lintian >/dev/null || return 0
  lintian "$1" >"$tmp/lintian.log" 2>&1 || true
  local found
  found=$(grep -E '^E: |pkg-config-unavailable-for-cross' "$tmp/lintian.log") || return 0
  fail "lintian on $(basename "$1"): $found"
}

# The Debian packages: the same files under /usr, the libraries and fonts as dependencies.
deb_files() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort; }
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"
  fail "cpack failed"
}
deb=$(find "$tmp/deb" -maxdepth 1 -name 'quadcalc_*.deb' | head -n1)
if [ -z "$deb" ]; then
  fail "cpack made no quadcalc_*.deb"
else
  same_lines "the package's files differ from the list" "$sorted_expected" "$(deb_files "$deb")"
  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libsdl2-2.0-0 libharfbuzz0b libfribidi0 libfontconfig1 libmpfr6 libatk1.0-0 \
    libatk-bridge2.0-0 fonts-wine fonts-dejavu-core fonts-dejavu-extra hicolor-icon-theme; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
  done
  [[ "$depends" != *raqm* ]] || fail "the package depends on libraqm: $depends"
  dpkg-deb -f "$deb" Maintainer | grep -qE '^[^<]+ <[^@ ]+@[^> ]+>$' ||
    fail "the Maintainer is no name with an address: $(dpkg-deb -f "$deb" Maintainer)"
  lint "$deb"
fi

# Without dpkg-shlibdeps cpack makes no package at all, rather than one whose Depends lacks the
# libraries: where it finds no programs but itself (a PATH of cpack alone, and not the system's
# folders) it stops and says why.
mkdir "$tmp/cpack-only"
ln -s "$(command -v cpack)" "$tmp/cpack-only/cpack"
if PATH="$tmp/cpack-only" cpack -G DEB -D CMAKE_FIND_USE_CMAKE_SYSTEM_PATH=FALSE \
  --config "$build/CPackConfig.cmake" -B "$tmp/deb-without" >"$tmp/cpack-without.log" 2>&1; then
  fail "cpack made a package without dpkg-shlibdeps"
fi
grep -q "dpkg-shlibdeps is missing" "$tmp/cpack-without.log" ||
  fail "cpack without dpkg-shlibdeps did not say why: $(tail -5 "$tmp/cpack-without.log")"
[ -z "$(find "$tmp/deb-without" -name '*.deb' 2>/dev/null)" ] || fail "a .deb was left without dpkg-shlibdeps"

kit_prefix="$tmp/kit"
install_component dev "$kit_prefix"
dev=$(find "$tmp/deb" -maxdepth 1 -name 'libvemo-dev_*.deb' | head -n1)
if [ -z "$dev" ]; then
  fail "cpack made no libvemo-dev_*.deb"
else
  same_lines "libvemo-dev's files differ from the kit's" "$(files_under "$kit_prefix")" \
    "$(deb_files "$dev")"
  depends=$(dpkg-deb -f "$dev" Depends)
  for needed in libsdl2-dev libharfbuzz-dev libfribidi-dev libfmt-dev nlohmann-json3-dev \
    fonts-wine; do
    [[ "$depends" == *"$needed"* ]] || fail "libvemo-dev does not depend on $needed: $depends"
  done
  [[ "$depends" != *raqm* ]] || fail "libvemo-dev depends on libraqm: $depends"
  # The screen readers' bridge is the calculator's window's, not the control's.
  [[ "$depends" != *atk* ]] || fail "libvemo-dev depends on ATK: $depends"
  [ "$(dpkg-deb -f "$dev" Section)" = libdevel ] || fail "libvemo-dev is not in section libdevel"
  lint "$dev"
fi

finish "install: every file in place, validators pass, the packages hold the same files"
