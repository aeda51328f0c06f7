#!/usr/bin/env bash
# reproducible.sh BUILD SOURCE DEB ARCHIVE -- the Debian package and the
# archive that the build packed are the same bytes when packed again from
# the same build, later and into another folder: their entries in name
# order, every file dated by the source's commit, nothing carrying the time
# or place of packing.
set -euo pipefail
build=$1 source=$2 built_deb=$3 built_archive=$4
fail() { echo "FAIL (reproducible): $*" >&2; exit 1; }
tmp=$(mktemp -d /tmp/wibbos-reproducible.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

# At least a second after the first packing, so a time of packing would show.
sleep 1
cpack --config "$build/CPackConfig.cmake" -B "$tmp/again" >"$tmp/log" 2>&1 || fail "cpack: $(cat "$tmp/log")"
cmake -DBUILD="$build" -DOUT="$tmp/again" -P "$source/packaging/make_archive.cmake" >>"$tmp/log" 2>&1 ||
  fail "packing the archive: $(cat "$tmp/log")"
deb=$(basename "$built_deb") archive=$(basename "$built_archive")
cmp "$built_deb" "$tmp/again/$deb" || fail "two packings of $deb differ"
cmp "$built_archive" "$tmp/again/$archive" || fail "two packings of $archive differ"

# Every entry of both in name order and dated by the commit (the release's
# time where the source has no history).
if epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then :; else epoch=""; fi
[ -n "$epoch" ] || epoch=$(sed -n 's/^set(WIBBOS_RELEASE_EPOCH "\([0-9]*\)")$/\1/p' "$build/package/archive_settings.cmake")
stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
listing() { TZ=UTC tar -tv --full-time "$@" | awk '{ print $4, $5 }'; }
dpkg-deb --fsys-tarfile "$built_deb" >"$tmp/data.tar"
for tarball in "$tmp/data.tar" "$built_archive"; do
  TZ=UTC tar -tf "$tarball" >"$tmp/names"
  LC_ALL=C sort "$tmp/names" | cmp -s - "$tmp/names" || fail "$(basename "$tarball"): the entries are not in name order"
  dates=$(listing -f "$tarball" | sort -u)
  [ "$dates" = "$stamp" ] || fail "$(basename "$tarball"): entries dated $(head -n3 <<<"$dates" | tr '\n' ' ') not $stamp"
done
echo "ok"
