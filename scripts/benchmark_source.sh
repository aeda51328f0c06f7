#!/usr/bin/env bash
# Google Benchmark has no mingw build in Debian; the Windows benchmarks are
# compiled from Debian's own source package of the version installed for
# Linux (libbenchmark-dev), fetched with apt-get source through a private
# source list made from this machine's own package sources, so that the
# system's apt set-up is left as it is.
#   scripts/benchmark_source.sh DIR     prints the unpacked source folder
set -euo pipefail
dest=$1
version=$(dpkg-query -W -f='${Version}' libbenchmark-dev)
upstream=${version%-*}
folder="$dest/benchmark-$upstream"
if [ -f "$folder/CMakeLists.txt" ]; then
  echo "$folder"
  exit 0
fi
mkdir -p "$dest"
apt_dir=$(mktemp -d)
trap 'rm -rf "$apt_dir"' EXIT
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
# The machine's binary sources, as source sources: same archives and suites.
{
  cat /etc/apt/sources.list.d/*.sources 2>/dev/null | sed -n 's/^Types:.*deb.*/Types: deb-src/p;/^\(URIs\|Suites\|Components\|Signed-By\):/p;/^$/p'
  grep -h '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed 's/^deb /deb-src /' || true
} >"$apt_dir/raw"
# One-line entries go to a .list file, deb822 stanzas to a .sources file.
grep '^deb-src ' "$apt_dir/raw" >"$apt_dir/parts/machine.list" || true
grep -v '^deb-src ' "$apt_dir/raw" >"$apt_dir/parts/machine.sources" || true
apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/parts"
             -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
apt-get -q "${apt_options[@]}" update >&2
(cd "$dest" && apt-get -q "${apt_options[@]}" source "benchmark=$version" >&2)
[ -f "$folder/CMakeLists.txt" ] || { echo "no $folder after apt-get source" >&2; exit 1; }
echo "$folder"
