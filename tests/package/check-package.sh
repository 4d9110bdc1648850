#!/bin/sh
# SPDX-License-Identifier: MIT
# check-package.sh SOURCE_DIR: builds the Debian packages from copies of the
# source tree in two different folders, as a packager would (the source
# package too, the first time), and checks that the two builds are the same
# to the byte; runs lintian and the validators;
# checks what the package says and holds, and that its translations, version
# and date come through; then starts the game from it the way its desktop
# entry says, on an X server of its own, and reads the icon it shows.
set -eu
source=$1
work=$(mktemp -d)
trap 'kill "$game" "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
game=
server=
fail() { echo "$*"; exit 1; }

version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$source/debian/changelog" -S Date)" +%Y-%m-%d)
# The first build makes the source package too, the second the binaries alone.
for build in first second; do
  mkdir -p "$work/$build/hexlace"
  tar -C "$source" --exclude=./.git --exclude='./build*' --exclude='./e2e-session-*' -cf - . |
    tar -C "$work/$build/hexlace" -xf -
  only=
  [ "$build" = second ] && only=-b
  # A build folder of the README's commands, which the source package leaves out.
  mkdir -p "$work/$build/hexlace/build/data" && echo built > "$work/$build/hexlace/build/data/leftover"
  (cd "$work/$build/hexlace" && dpkg-buildpackage -us -uc $only > "$work/$build/log" 2>&1) ||
    { tail -n 40 "$work/$build/log"; fail "dpkg-buildpackage failed in the $build build"; }
done
tar -tJf "$work/first/hexlace_${version}.tar.xz" | grep -E '/(build[^/]*|obj-[^/]*|\.git)/' &&
  fail "the source package holds more than the sources"
deb="$work/first/hexlace_${version}_amd64.deb"
for package in hexlace hexlace-dbgsym; do
  [ -f "$work/first/${package}_${version}_amd64.deb" ] || fail "no $package package"
  cmp "$work/first/${package}_${version}_amd64.deb" "$work/second/${package}_${version}_amd64.deb" ||
    fail "the two builds of $package differ"
done
dpkg-deb -c "$work/first/hexlace-dbgsym_${version}_amd64.deb" | grep > /dev/null '/usr/lib/debug/.build-id/.*\.debug$' ||
  fail "the debug package holds no debug information"

# lintian reports nothing but the tag that the README names, with its reason.
lintian --pedantic -I -E --tag-display-limit 0 "$work/first/hexlace_${version}_amd64.changes" 2>&1 |
  grep -v "running with root privileges" > "$work/lintian.txt" || true
cat "$work/lintian.txt"
if grep -vE '^I: hexlace: package-contains-documentation-outside-usr-share-doc \[usr/share/hexlace/index.html\]$' "$work/lintian.txt"; then
  fail "lintian reports more than the README names"
fi

dpkg-deb --field "$deb" Depends | grep -q fonts-liberation2 || fail "the package does not depend on the fonts"
dpkg-deb --field "$deb" Depends | grep -q hicolor-icon-theme || fail "the package does not depend on the icon theme"
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt"
[ "$(dpkg-deb --field "$deb" Recommends)" = "www-browser, xdg-utils" ] || fail "the package does not recommend a browser and xdg-utils"
dpkg-deb -x "$deb" "$work/root"
root=$work/root
for file in usr/games/hexlace usr/share/applications/org.hexlace.Hexlace.desktop \
  usr/share/metainfo/org.hexlace.Hexlace.metainfo.xml usr/share/icons/hicolor/scalable/apps/org.hexlace.Hexlace.svg \
  usr/share/man/man6/hexlace.6.gz usr/share/doc/hexlace/copyright usr/share/doc/hexlace/changelog.gz \
  usr/share/hexlace/index.html; do
  [ -f "$root/$file" ] || fail "missing from the package: $file"
done
for size in 16 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/org.hexlace.Hexlace.png"
  file "$icon" | grep -q "PNG image data, $size x $size," || fail "no $size px icon of that size"
done
program=$root/usr/games/hexlace
readelf -d "$program" | grep -q 'BIND_NOW' || fail "the installed program is not bound now"
readelf -lW "$program" | grep -q 'GNU_RELRO' || fail "the installed program has no relro"
readelf -sW "$program" | grep -q '__stack_chk_fail' || fail "the installed program has no stack protector"
readelf -d "$program" | grep -qE 'RUNPATH|RPATH' && fail "the installed program carries a run path"
grep -rl '\.example' "$root" && fail "installed files name a .example address"

# The validators report nothing but the tag that the README names.
entry=$root/usr/share/applications/org.hexlace.Hexlace.desktop
metainfo=$root/usr/share/metainfo/org.hexlace.Hexlace.metainfo.xml
[ -z "$(desktop-file-validate "$entry")" ] || { desktop-file-validate "$entry"; fail "desktop-file-validate reports"; }
appstreamcli validate --pedantic --no-net "$metainfo" > "$work/appstream.txt" || true
if grep -E '^[EWIP]: ' "$work/appstream.txt" | grep -v 'cid-contains-uppercase-letter'; then
  fail "appstreamcli reports more than the README names"
fi

# Every language in po/LINGUAS, in every translated text.
for language in $(grep -v '^#' "$source/po/LINGUAS"); do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=." "$entry" || fail "the desktop entry has no $key in $language"
  done
  for element in name summary p developer_name; do
    grep -q "<$element xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no $element in $language"
  done
done

# The version and the date are the changelog's, wherever they are stated.
[ "$("$program" --version)" = "hexlace $version" ] || fail "the program's version is not the changelog's"
grep -q "<release version=\"$version\" date=\"$date\">" "$metainfo" || fail "the metainfo's release is not the changelog's"
zcat "$root/usr/share/man/man6/hexlace.6.gz" | grep -q "^\.TH HEXLACE 6 \"$date\" \"Hexlace Puzzle $version\"" ||
  fail "the man page's date or version is not the changelog's"
# The package's description is the one the README gives.
readme=$(tr '\n' ' ' < "$source/README.md")
dpkg-deb --field "$deb" Description | tail -n +2 | sed 's/^ //' | tr '\n' ' ' | sed 's/ \. /\n/g' |
  while read -r paragraph; do
    case "$readme" in *"$paragraph"*) ;; *) fail "the README does not give the description: $paragraph" ;; esac
  done

exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = hexlace ] || fail "unexpected Exec line: $exec_line"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2>/dev/null &
server=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
# The theme's own index comes from the system, as on any desktop.
HOME="$work" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" PATH="$root/usr/games:/usr/bin:/bin" \
  XDG_DATA_DIRS="$root/usr/share:/usr/share" $exec_line 2>/dev/null &
game=$!
# Up to 90 s each, for a loaded machine: only a game that never shows takes it all.
window=
for _ in $(seq 1 1800); do
  window=$(xdotool search --onlyvisible --name '^Hexlace Puzzle$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || fail "the game from the package showed no window within 90 s"
echo "the game from the package shows its window"
# Its icon, once the first frame is out: every size the theme has.
sizes=
for _ in $(seq 1 1800); do
  sizes=$(xprop -len 4000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x' | grep -o '[0-9]*' | sort -n | tr '\n' ' ')
  [ "$sizes" = "16 24 32 48 64 128 256 " ] && break
  sleep 0.05
done
[ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "the window's icon has the sizes $sizes, not those the package installs"
echo "the window's icon comes in every size the package installs"
