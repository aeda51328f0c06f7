#!/usr/bin/env bash
# changelog.sh DEB CHANGELOG -- the package's Debian changelog and its
# metainfo's releases are CHANGELOG.md's sections: the same versions and
# dates in the same order, each with its changes, the newest the package's.
set -euo pipefail
deb=$1 changelog=$2
fail() { echo "FAIL (changelog): $*" >&2; exit 1; }
tmp=$(mktemp -d /tmp/wibbos-changelog.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"

# "<version> <date> <changes>" a line, newest first, from CHANGELOG.md.
awk '/^## / { if (v) print v, d, n; v = $2; d = $3; gsub(/[()]/, "", d); n = 0 }
     /^- / { n++ }
     END { if (v) print v, d, n }' "$changelog" >"$tmp/expected"
[ -s "$tmp/expected" ] || fail "CHANGELOG.md has no section"

# The Debian changelog, as dpkg reads it.
gzip -dc "$tmp/root/usr/share/doc/wibbos/changelog.gz" >"$tmp/debian"
dpkg-parsechangelog -l "$tmp/debian" --all --format rfc822 >"$tmp/parsed" || fail "dpkg cannot read the Debian changelog"
sed -n 's/^Version: //p' "$tmp/parsed" >"$tmp/versions"
sed -n 's/^Timestamp: //p' "$tmp/parsed" | while read -r time; do TZ=UTC date -d "@$time" +%F; done >"$tmp/dates"
paste -d' ' "$tmp/versions" "$tmp/dates" >"$tmp/debian-releases"
awk '{ print $1, $2 }' "$tmp/expected" | diff - "$tmp/debian-releases" >"$tmp/diff" ||
  fail "the Debian changelog's releases differ from CHANGELOG.md: $(cat "$tmp/diff")"
[ "$(head -n1 "$tmp/versions")" = "$(dpkg-deb -f "$deb" Version)" ] || fail "the newest release is not the package's version"
items=$(grep -c '^  \* ' "$tmp/debian")
[ "$items" = "$(awk '{ s += $3 } END { print s }' "$tmp/expected")" ] || fail "the Debian changelog has $items changes"

# The metainfo's releases, each with one list entry per change.
metainfo=$(ls "$tmp"/root/usr/share/metainfo/*.metainfo.xml)
awk '/<release / { match($0, /version="[^"]*"/); v = substr($0, RSTART + 9, RLENGTH - 10)
                   match($0, /date="[^"]*"/); d = substr($0, RSTART + 6, RLENGTH - 7); n = 0 }
     /<li>/ { n++ }
     /<\/release>/ { print v, d, n }' "$metainfo" | diff "$tmp/expected" - >"$tmp/diff" ||
  fail "the metainfo's releases differ from CHANGELOG.md: $(cat "$tmp/diff")"
echo "ok"
