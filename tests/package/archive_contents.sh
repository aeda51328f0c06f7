#!/usr/bin/env bash
# archive_contents.sh ARCHIVE NAME DEB LICENSE NOTICES -- the archive for
# players without root: one folder NAME holding the same files as the Debian
# package's /usr, with ./wibbos at its top leading to the launcher and the
# licence and notices beside it, and nothing a player wrote.
set -euo pipefail
archive=$1 name=$2 deb=$3 license=$4 notices=$5
fail() { echo "FAIL (archive_contents): $*" >&2; exit 1; }
tmp=$(mktemp -d /tmp/wibbos-archive-contents.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

[ "$(basename "$archive")" = "$name.tar.gz" ] || fail "archive file $(basename "$archive")"
tar -tzvf "$archive" >"$tmp/verbose"
awk '{ print $6 }' "$tmp/verbose" | sed 's#/$##' >"$tmp/paths"
outside=$(grep -v -e "^$name\$" -e "^$name/" "$tmp/paths" || true)
[ -z "$outside" ] || fail "entries outside $name/: $outside"
owners=$(awk '{ print $2 }' "$tmp/verbose" | sort -u)
[ "$owners" = "0/0" ] || fail "owners: $owners"
grep -q "^l.* $name/wibbos -> games/wibbos\$" "$tmp/verbose" || fail "no ./wibbos leading to games/wibbos"

# The same files as the package under /usr (the archive adds only ./wibbos
# and the two notices at its top).
sed -n "s#^$name/##p" "$tmp/paths" | grep -vx -e wibbos -e LICENSE.txt -e NOTICES.txt | LC_ALL=C sort >"$tmp/archived"
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed -n 's#^\./usr/##p' | sed 's#/$##' | grep -v '^$' | LC_ALL=C sort >"$tmp/packaged"
diff "$tmp/packaged" "$tmp/archived" >"$tmp/diff" || fail "the archive and the package differ: $(cat "$tmp/diff")"
if grep -Eiq '(wibbos\.ini|log\.txt)$' "$tmp/archived"; then fail "a player's file is in the archive"; fi

tar -xzf "$archive" -C "$tmp"
for program in games/wibbos lib/games/wibbos/wibbos lib/games/wibbos/wibbos-run; do
  [ -x "$tmp/$name/$program" ] || fail "$program is not executable"
done
file "$tmp/$name/lib/games/wibbos/wibbos" | grep -q ', stripped' || fail "the game program is not stripped"
font="$tmp/$name/share/games/wibbos/Data/Fonts/DejaVuSans.ttf"
[ -f "$font" ] && [ ! -L "$font" ] || fail "the archive does not hold the dialogs' font itself"
cmp -s "$license" "$tmp/$name/LICENSE.txt" || fail "LICENSE.txt is not the game's licence"
cmp -s "$notices" "$tmp/$name/NOTICES.txt" || fail "NOTICES.txt is not the game's notices"
cmp -s "$notices" "$tmp/$name/share/doc/wibbos/copyright" || fail "share/doc/wibbos/copyright is not the notices"
echo "ok"
