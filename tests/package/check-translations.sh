#!/bin/sh
# SPDX-License-Identifier: MIT
# check-translations.sh PO_DIR POT: each language of PO_DIR/LINGUAS has a
# well-formed file that translates every text of the template, none fuzzy;
# a text changed in the desktop entry or the metainfo leaves it untranslated.
set -eu
po=$1
template=$2
status=0
for language in $(grep -v '^#' "$po/LINGUAS"); do
  msgfmt --check -o /dev/null "$po/$language.po" || status=1
  msgcmp "$po/$language.po" "$template" || { echo "$language: not every text is translated"; status=1; }
done
exit "$status"
