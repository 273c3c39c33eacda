#!/bin/bash
# Installs Velmora into a temporary DESTDIR and packages it as a .deb, then
# checks what a distribution would: the exact files, the desktop entry and
# AppStream metadata, the package's file list and dependencies, and that the
# installed velmora-render runs.
#
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "${1:?usage: install_test.sh BUILD_DIR}" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
ID=org.velmora.Velmora
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected_files() {
    cat <<LIST
usr/bin/velmora
usr/bin/velmora-render
usr/lib/velmora/velmora-print.so
usr/lib/velmora/velmora-sound.so
usr/share/applications/$ID.desktop
usr/share/doc/velmora/LICENSE
usr/share/doc/velmora/OFL.txt
usr/share/icons/hicolor/16x16/apps/$ID.png
usr/share/icons/hicolor/256x256/apps/$ID.png
usr/share/icons/hicolor/32x32/apps/$ID.png
usr/share/icons/hicolor/48x48/apps/$ID.png
usr/share/man/man1/velmora-render.1.gz
usr/share/man/man1/velmora.1.gz
usr/share/metainfo/$ID.metainfo.xml
LIST
}

# 1. The install lists exactly the expected files.
DESTDIR="$WORK/root" cmake --install "$BUILD" --prefix /usr >/dev/null
(cd "$WORK/root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$WORK/installed"
expected_files | LC_ALL=C sort >"$WORK/expected"
diff -u "$WORK/expected" "$WORK/installed" || fail "installed files differ from the expected list"

# 2. The desktop entry and the metadata validate, and name the same id.
desktop-file-validate "$WORK/root/usr/share/applications/$ID.desktop" || fail "desktop entry"
appstreamcli validate --no-net --explain "$WORK/root/usr/share/metainfo/$ID.metainfo.xml" \
    >"$WORK/appstream" 2>&1 || { cat "$WORK/appstream"; fail "AppStream metadata"; }
grep -q "^Icon=$ID$" "$WORK/root/usr/share/applications/$ID.desktop" || fail "desktop icon"
grep -q "^StartupWMClass=$ID$" "$WORK/root/usr/share/applications/$ID.desktop" || fail "window class"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" \
    "$WORK/root/usr/share/metainfo/$ID.metainfo.xml" || fail "metadata launchable"
for size in 16 32 48 256; do
    file "$WORK/root/usr/share/icons/hicolor/${size}x${size}/apps/$ID.png" |
        grep -q "PNG image data, $size x $size" || fail "icon at $size pixels"
done
zcat "$WORK/root/usr/share/man/man1/velmora-render.1.gz" | grep -q '^\.TH VELMORA-RENDER 1' ||
    fail "velmora-render(1)"

# 3. The installed velmora-render runs from the DESTDIR and writes a picture.
"$WORK/root/usr/bin/velmora-render" --steps 7 --formula -o "$WORK/seven.png" ||
    fail "installed velmora-render"
file "$WORK/seven.png" | grep -q "PNG image data, 969 x 465" || fail "installed velmora-render's picture"
ldd "$WORK/root/usr/bin/velmora-render" | grep -qi "libQt" &&
    fail "velmora-render draws without windows and should link no Qt library"

# 4. The .deb holds the same files and depends on what its binaries link.
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/deb" >/dev/null
DEB=$(ls "$WORK"/deb/velmora_*_*.deb)
dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | LC_ALL=C sort >"$WORK/packaged"
diff -u "$WORK/expected" "$WORK/packaged" || fail "packaged files differ from the expected list"
DEPENDS=$(dpkg-deb -f "$DEB" Depends)
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libfreetype6 libpng16-16 libc6 libstdc++6 qt6-qpa-plugins; do
    grep -q "\b$dependency\b" <<<"$DEPENDS" || fail "the package does not depend on $dependency: $DEPENDS"
done
grep -q "\blibqt6multimedia6\b" <<<"$DEPENDS" ||
    fail "the package does not depend on libqt6multimedia6, for its sound module: $DEPENDS"
ldd "$WORK/root/usr/bin/velmora" | grep -q "libQt6Multimedia" &&
    fail "velmora should load Qt Multimedia only with its sound module"
for dependency in libqt6printsupport6 libqt6svg6; do
    grep -q "\b$dependency\b" <<<"$DEPENDS" ||
        fail "the package does not depend on $dependency, for its print module: $DEPENDS"
done
ldd "$WORK/root/usr/bin/velmora" | grep -Eq "libQt6(PrintSupport|Svg)" &&
    fail "velmora should load Qt Print Support and Qt SVG only with its print module"
# The packaged program finds its modules from its own folder, and holds no
# path of the tree it was built in.
dpkg-deb -x "$DEB" "$WORK/unpacked"
grep -q "$BUILD" "$WORK/unpacked/usr/bin/velmora" &&
    fail "the packaged velmora holds the build tree's path $BUILD"
grep -q "fonts-" <<<"$DEPENDS" && fail "the embedded font should need no font package: $DEPENDS"
RECOMMENDS=$(dpkg-deb -f "$DEB" Recommends)
grep -q "\bqt6-wayland\b" <<<"$RECOMMENDS" ||
    fail "the package does not recommend qt6-wayland, for native Wayland: $RECOMMENDS"
grep -q "\bqt6-translations-l10n\b" <<<"$RECOMMENDS" ||
    fail "the package does not recommend qt6-translations-l10n, for Qt's own texts: $RECOMMENDS"

if [ "$failures" -ne 0 ]; then
    echo "install_test: $failures check(s) failed"
    exit 1
fi
echo "install_test: files, desktop entry, metadata, icons, manual pages, package and installed tool all as expected"
