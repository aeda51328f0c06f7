#!/usr/bin/env bash
# notices.sh NOTICES LICENSE -- the notices every release carries, in
# Debian's machine-readable copyright format: the game's own stanza under the
# licence in LICENSE, a stanza for each third-party part its programs hold,
# and the full text of every licence a stanza names.
set -euo pipefail
notices=$1 license=$2
fail() { echo "FAIL (notices): $*" >&2; exit 1; }
tmp=$(mktemp -d /tmp/wibbos-notices.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

[ "$(head -n1 "$notices")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the first line does not name the machine-readable format"
grep -q '^Upstream-Name: Wibbos$' "$notices" || fail "no Upstream-Name"

# One line per paragraph: "files <Files> | <Copyright...> | <License>" for a
# Files stanza, "text <name>" for a stand-alone licence with its text.
awk 'BEGIN { RS = ""; FS = "\n" }
  {
    files = ""; licence = ""; copyright = ""; field = ""; lines = 0
    for (i = 1; i <= NF; i++) {
      if ($i ~ /^[A-Za-z-]+:/) {
        field = substr($i, 1, index($i, ":") - 1); value = substr($i, index($i, ":") + 2)
        if (field == "Files") files = value
        if (field == "License") licence = value
        if (field == "Copyright") copyright = value
      } else if (field == "License") { lines++ }
      else if (field == "Copyright") { copyright = copyright "; " substr($i, 2) }
    }
    if (files != "") print "files " files " | " copyright " | " licence
    else if (licence != "" && lines > 0) print "text " licence
  }' "$notices" >"$tmp/paragraphs"

# Every licence a stanza names has its text.
grep '^files ' "$tmp/paragraphs" | sed 's/.* | //' | sed 's/[()]//g; s/ and /\n/g; s/ or /\n/g' | sort -u >"$tmp/named"
while read -r name; do
  grep -qxF "text $name" "$tmp/paragraphs" || fail "the licence '$name' is named but its text is missing"
done <"$tmp/named"

# The game's own stanza comes first and is LICENSE's licence, word for word.
first=$(grep -m1 '^files ' "$tmp/paragraphs")
[ "$first" = "files * | 2026 the Wibbos developers | Expat" ] || fail "the first stanza is: $first"
grep -q '^Copyright (c) 2026 the Wibbos developers$' "$license" || fail "LICENSE names no copyright holder"
sed -n '/^Permission is hereby granted/,$p' "$license" >"$tmp/license-text"
awk 'previous == "" && /^License: Expat$/ { inside = 1 } { previous = $0 } inside && /^ / { print } inside && /^$/ { exit }' "$notices" |
  sed 's/^ //; s/^\.$//' >"$tmp/expat-text"
diff "$tmp/license-text" "$tmp/expat-text" >"$tmp/diff" || fail "LICENSE and the Expat text differ: $(cat "$tmp/diff")"

# A stanza for each third-party part, by its copyright holder, over the
# file of the game folder that holds it.
while IFS='|' read -r holder files part; do
  grep '^files ' "$tmp/paragraphs" | grep -F " $holder" | grep "^files $files |" >/dev/null ||
    fail "no stanza for $part ($holder) over $files"
done <<'PARTS'
Omar Cornut|wibbos|Dear ImGui
Sean Barrett|wibbos.exe|stb_vorbis
Bitstream, Inc.|Data/Fonts/DejaVuSans.ttf|the DejaVu font
the mingw-w64 project|wibbos.exe wibbos-run.exe|the mingw-w64 runtime
Lockless Inc.|wibbos.exe wibbos-run.exe|winpthreads
the Emscripten authors|wibbos.js wibbos.wasm|the Emscripten runtime
PARTS
echo "ok"
