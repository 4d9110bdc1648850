#!/bin/sh
# SPDX-License-Identifier: MIT
# check-uninstall.sh BUILD_DIR PREFIX: installs the build below a folder of
# its own, as `cmake --install` does into the prefix, uninstalls it, and
# checks that only the prefix's own folders are left.
set -eu
build=$1
prefix=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR="$work/root" cmake --install "$build" > /dev/null
[ -x "$work/root$prefix/games/hexlace" ] || { echo "nothing was installed"; exit 1; }
DESTDIR="$work/root" cmake --build "$build" --target uninstall > /dev/null
left=$(cd "$work/root$prefix" && find . -mindepth 1 | sort | tr '\n' ' ')
[ "$left" = "./games ./share ./share/man " ] || { echo "left behind: $left"; exit 1; }
echo "the uninstall leaves only the prefix's own folders"
