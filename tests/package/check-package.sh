#!/bin/sh
# SPDX-License-Identifier: MIT
# check-package.sh BUILD_DIR SOURCE_DIR: builds the Debian package from the build, runs
# the validators on it and on the desktop entry and metainfo, unpacks it into
# a folder of its own and starts the game there the way its desktop entry says,
# on an X server of its own, until its window shows.
set -eu
build=$1
source=$2
work=$(mktemp -d)
trap 'kill "$game" "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
game=
server=

(cd "$build" && cpack -G DEB -B "$work/cpack" >/dev/null)
# The source package holds the sources alone: no build output, no .git.
(cd "$build" && cpack --config CPackSourceConfig.cmake -B "$work/source" >/dev/null)
if tar -tzf "$work"/source/hexlace-*-Source.tar.gz | grep -E '/(build[^/]*|\.git|usr)/|CMakeCache'; then
  echo "the source package holds more than the sources"
  exit 1
fi
deb=$(ls "$work"/cpack/hexlace_*.deb)

# Every validator reports nothing but the tags that the README names, with
# the reason each is left.
[ -z "$(desktop-file-validate "$source/data/org.hexlace.Hexlace.desktop")" ] || { echo "desktop-file-validate reports"; exit 1; }
appstreamcli validate --pedantic --no-net "$build/data/org.hexlace.Hexlace.metainfo.xml" > "$work/appstream.txt" || true
cat "$work/appstream.txt"
if grep -E '^[EWIP]: ' "$work/appstream.txt" | grep -v 'cid-contains-uppercase-letter'; then
  echo "appstreamcli reports more than the README names"
  exit 1
fi
lintian --pedantic -I --tag-display-limit 0 "$deb" 2>&1 | grep -v "running with root privileges" > "$work/lintian.txt" || true
cat "$work/lintian.txt"
if grep -E '^[EWIPX]: ' "$work/lintian.txt" |
  grep -vE 'binary-has-unneeded-section|package-contains-documentation-outside-usr-share-doc'; then
  echo "lintian reports more than the README names"
  exit 1
fi

dpkg-deb --field "$deb" Depends | grep -q fonts-liberation2
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || { echo "the package does not depend on Qt"; exit 1; }
[ "$(dpkg-deb --field "$deb" Recommends)" = xdg-utils ] || { echo "the package does not recommend xdg-utils"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
for file in usr/games/hexlace usr/share/applications/org.hexlace.Hexlace.desktop \
  usr/share/metainfo/org.hexlace.Hexlace.metainfo.xml usr/share/icons/hicolor/scalable/apps/org.hexlace.Hexlace.svg \
  usr/share/man/man6/hexlace.6.gz usr/share/doc/hexlace/copyright usr/share/doc/hexlace/changelog.gz \
  usr/share/hexlace/index.html; do
  [ -f "$work/root/$file" ] || { echo "missing from the package: $file"; exit 1; }
done
for size in 16 24 32 48 64 128 256; do
  icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/org.hexlace.Hexlace.png"
  file "$icon" | grep -q "PNG image data, $size x $size," || { echo "no $size px icon of that size"; exit 1; }
done
readelf -d "$work/root/usr/games/hexlace" | grep -q 'BIND_NOW' || { echo "the installed program is not bound now"; exit 1; }
readelf -lW "$work/root/usr/games/hexlace" | grep -q 'GNU_RELRO' || { echo "the installed program has no relro"; exit 1; }
readelf -sW "$work/root/usr/games/hexlace" | grep -q '__stack_chk_fail' || { echo "the installed program has no stack protector"; exit 1; }
if readelf -d "$work/root/usr/games/hexlace" | grep -qE 'RUNPATH|RPATH'; then
  echo "the installed program carries a run path"
  exit 1
fi
if grep -rl '\.example' "$work/root"; then
  echo "installed files name a .example address"
  exit 1
fi

exec_line=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/org.hexlace.Hexlace.desktop")
[ "$exec_line" = hexlace ] || { echo "unexpected Exec line: $exec_line"; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2>/dev/null &
server=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
HOME="$work" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" PATH="$work/root/usr/games:/usr/bin:/bin" \
  $exec_line 2>/dev/null &
game=$!
# Up to 90 s, for a loaded machine: only a game that never shows takes it all.
for _ in $(seq 1 1800); do
  if xdotool search --onlyvisible --name '^Hexlace Puzzle$' >/dev/null 2>&1; then
    echo "the game from the package shows its window"
    exit 0
  fi
  sleep 0.05
done
echo "the game from the package showed no window within 90 s"
exit 1
