#!/usr/bin/env bash
# Installing: `cmake --install` of the calculator into a temporary prefix puts every file in
# place and nothing else; the desktop entry and the metainfo pass their validators; the icons
# have their sizes; the man page formats without a warning. `cpack -G DEB` packs the same files
# under /usr and declares what they need at run time, and packs the development kit (kit.sh
# checks what it holds) as libvemo-dev.
set -euo pipefail
bin=$(cd "${1:?usage: install.sh BIN_DIR}" && pwd)
build=$(dirname "$bin")
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
for tool in desktop-file-validate appstreamcli groff cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh test installs it)"; exit 1; }
done

id=org.vemo.quadcalc
expected=(
  bin/quadcalc bin/vemo-render bin/vemo-gallery
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  share/man/man1/quadcalc.1.gz
  "share/icons/hicolor/32x32/apps/$id.png"
  "share/icons/hicolor/48x48/apps/$id.png"
  "share/icons/hicolor/64x64/apps/$id.png"
  "share/icons/hicolor/128x128/apps/$id.png"
  "share/icons/hicolor/256x256/apps/$id.png"
  "share/icons/hicolor/scalable/apps/$id.svg"
)
sorted_expected=$(printf '%s\n' "${expected[@]}" | sort)

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" --component quadcalc >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log"
  fail "cmake --install failed"
}
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$installed" = "$sorted_expected" ] ||
  fail "installed files differ from the list:$(diff <(echo "$sorted_expected") <(echo "$installed") | sed 's/^/\n  /')"
for program in quadcalc vemo-render vemo-gallery; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done
"$prefix/bin/quadcalc" --version | grep -q '^quadcalc [0-9]' || fail "the installed quadcalc does not run"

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

# The man page: every section the user looks for, and no formatting warning.
gzip -dc "$prefix/share/man/man1/quadcalc.1.gz" >"$tmp/quadcalc.1"
groff -k -t -man -Tutf8 -ww -z "$tmp/quadcalc.1" 2>"$tmp/groff.err" || fail "groff failed"
[ -s "$tmp/groff.err" ] && fail "the man page warns: $(cat "$tmp/groff.err")"
for section in OPTIONS BOXES "SCRIPT LANGUAGE" "EXIT STATUS"; do
  grep -q "^\.SH \"*$section" "$tmp/quadcalc.1" || fail "the man page has no $section section"
done
grep -q "Text2.*A" "$tmp/quadcalc.1" || fail "the man page does not name the A box"

# The Debian packages: the same files under /usr, the libraries and fonts as dependencies.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"
  fail "cpack failed"
}
deb=$(find "$tmp/deb" -maxdepth 1 -name 'quadcalc_*.deb' | head -n1)
if [ -z "$deb" ]; then
  fail "cpack made no quadcalc_*.deb"
else
  packed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
  [ "$packed" = "$sorted_expected" ] ||
    fail "the package's files differ from the list:$(diff <(echo "$sorted_expected") <(echo "$packed") | sed 's/^/\n  /')"
  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libsdl2-2.0-0 libsdl2-image-2.0-0 libraqm0 libfontconfig1 fonts-wine fonts-dejavu-core; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
  done
fi

kit_prefix="$tmp/kit"
cmake --install "$build" --prefix "$kit_prefix" --component dev >"$tmp/kit.log" 2>&1 || {
  cat "$tmp/kit.log"
  fail "cmake --install --component dev failed"
}
kit_files=$(cd "$kit_prefix" && find . -type f | sed 's|^\./||' | sort)
dev=$(find "$tmp/deb" -maxdepth 1 -name 'libvemo-dev_*.deb' | head -n1)
if [ -z "$dev" ]; then
  fail "cpack made no libvemo-dev_*.deb"
else
  packed=$(dpkg-deb -c "$dev" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort)
  [ "$packed" = "$kit_files" ] ||
    fail "libvemo-dev's files differ from the kit's:$(diff <(echo "$kit_files") <(echo "$packed") | sed 's/^/\n  /')"
  depends=$(dpkg-deb -f "$dev" Depends)
  for needed in libsdl2-dev libsdl2-image-dev libraqm-dev libfmt-dev nlohmann-json3-dev fonts-wine; do
    [[ "$depends" == *"$needed"* ]] || fail "libvemo-dev does not depend on $needed: $depends"
  done
  [ "$(dpkg-deb -f "$dev" Section)" = libdevel ] || fail "libvemo-dev is not in section libdevel"
fi

[ "$failures" -eq 0 ] && echo "install: every file in place, validators pass, the packages hold the same files"
exit $((failures > 0))
