#!/usr/bin/env bash
# install_tree.sh BUILD -- the installed tree made by hand with
# `cmake --install BUILD --prefix DIR` under a prefix other than /usr is
# whole: every file the launcher demands is there and readable, the dialogs'
# font included (its link to fonts-dejavu-core holds only under /usr).
set -euo pipefail
build=$1
fail() { echo "FAIL (install_tree): $*" >&2; exit 1; }
tmp=$(mktemp -d /tmp/wibbos-install-tree.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

prefix="$tmp/by hand"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || fail "cmake --install: $(cat "$tmp/install.log")"
content="$prefix/share/games/wibbos"
manifest="$prefix/lib/games/wibbos/content.list"
[ -s "$manifest" ] || fail "no content.list"
while IFS= read -r file; do
  [ -n "$file" ] || continue
  [ -f "$content/$file" ] && [ -r "$content/$file" ] || fail "$content/$file is missing or unreadable ($(ls -ld "$content/$file" 2>&1))"
done <"$manifest"
font="$content/Data/Fonts/DejaVuSans.ttf"
[ ! -L "$font" ] || fail "the font is a link ($(readlink "$font")), which holds only under /usr"
cmp -s "$font" /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf || fail "the font is not the dialogs' font"
echo "ok"
