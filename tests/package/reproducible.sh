#!/usr/bin/env bash
# reproducible.sh BUILD SOURCE -- the Debian package and the archive are the
# same bytes when packed twice from one build, a second apart, into other
# folders: their entries in name order, every file dated by the source's
# commit, nothing carrying the time or place of packing.
set -euo pipefail
build=$1 source=$2
fail() { echo "FAIL (reproducible): $*" >&2; exit 1; }
tmp=$(mktemp -d /tmp/wibbos-reproducible.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

for run in first second; do
  cpack --config "$build/CPackConfig.cmake" -B "$tmp/$run" >"$tmp/$run.log" 2>&1 ||
    fail "cpack ($run): $(cat "$tmp/$run.log")"
  cmake -DBUILD="$build" -DOUT="$tmp/$run" -P "$source/packaging/make_archive.cmake" >>"$tmp/$run.log" 2>&1 ||
    fail "packing the archive ($run): $(cat "$tmp/$run.log")"
  sleep 1
done
deb=$(cd "$tmp/first" && ls -- *.deb)
archive=$(cd "$tmp/first" && ls -- *.tar.gz)
cmp "$tmp/first/$deb" "$tmp/second/$deb" || fail "two packings of $deb differ"
cmp "$tmp/first/$archive" "$tmp/second/$archive" || fail "two packings of $archive differ"

# Every entry of both in name order and dated by the commit (the release's
# time where the source has no history).
if epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then :; else epoch=""; fi
[ -n "$epoch" ] || epoch=$(sed -n 's/^set(WIBBOS_RELEASE_EPOCH \([0-9]*\))$/\1/p' "$source/CMakeLists.txt")
stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
listing() { TZ=UTC tar -tv --full-time "$@" | awk '{ print $4, $5 }'; }
dpkg-deb --fsys-tarfile "$tmp/first/$deb" >"$tmp/data.tar"
for tarball in "$tmp/data.tar" "$tmp/first/$archive"; do
  TZ=UTC tar -tf "$tarball" >"$tmp/names"
  LC_ALL=C sort "$tmp/names" | cmp -s - "$tmp/names" || fail "$(basename "$tarball"): the entries are not in name order"
  dates=$(listing -f "$tarball" | sort -u)
  [ "$dates" = "$stamp" ] || fail "$(basename "$tarball"): entries dated $(head -n3 <<<"$dates" | tr '\n' ' ') not $stamp"
done
echo "ok"
