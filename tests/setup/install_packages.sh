#!/usr/bin/env bash
# install_packages.sh -- the set-up's package steps against a stand-in apt:
# ./play's list holds no test tool and ./test's adds them, the clang runtime
# and Wine's loader follow what apt offers, every apt-get waits for the dpkg
# lock, a failed update is said and the install still tried, a failed install
# fails the set-up, and nothing is asked of apt when all is there.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL (install_packages): $*" >&2; exit 1; }
tmp=$(mktemp -d /tmp/wibbos-install-packages.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"

# apt-get logs its calls; STUB_FAIL names the command that fails (update, install).
cat >"$tmp/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >>"$STUB_LOG"
for word in "$@"; do [ "$word" = "$STUB_FAIL" ] && exit 100; done
exit 0
STUB
# dpkg-query -W -f=... NAME...: the packages in STUB_INSTALLED are installed.
cat >"$tmp/bin/dpkg-query" <<'STUB'
#!/bin/sh
shift 2
for name in "$@"; do
  for p in $STUB_INSTALLED; do [ "$p" = "$name" ] && printf '%s install ok installed\n' "$name"; done
done
exit 0
STUB
# apt-cache: clang depends on clang-$STUB_CLANG; the packages in STUB_OFFERED have a candidate.
cat >"$tmp/bin/apt-cache" <<'STUB'
#!/bin/sh
case "$1 $2" in
  "depends clang") [ -n "$STUB_CLANG" ] && printf 'clang\n  Depends: clang-%s\n' "$STUB_CLANG"; exit 0 ;;
  policy*) for p in $STUB_OFFERED; do [ "$p" = "$2" ] && { printf '%s:\n  Installed: (none)\n  Candidate: 1.0\n' "$2"; exit 0; }; done
           printf '%s:\n  Installed: (none)\n  Candidate: (none)\n' "$2" ;;
esac
STUB
printf '#!/bin/sh\necho 0\n' >"$tmp/bin/id"
chmod +x "$tmp/bin/"*

# run KIND: the set-up's install step with the stand-ins; its status, its
# standard error in $tmp/err and apt-get's calls in $tmp/log.
run() {
  : >"$tmp/log"
  PATH="$tmp/bin:$PATH" STUB_LOG="$tmp/log" bash -c 'set -euo pipefail; source "$1/scripts/setup.sh"; wibbos_install_packages "$2"' \
    _ "$root" "$1" 2>"$tmp/err" >/dev/null
}
installed() { grep '^-q -o DPkg::Lock::Timeout=[0-9]* install -y ' "$tmp/log" | tr ' ' '\n'; }
export STUB_FAIL="" STUB_INSTALLED="" STUB_CLANG=19 STUB_OFFERED=""

# ./play: an update, then the play list alone.
run play || fail "play: the set-up failed: $(cat "$tmp/err")"
[ "$(wc -l <"$tmp/log")" = 2 ] || fail "play: apt-get calls: $(cat "$tmp/log")"
head -n1 "$tmp/log" | grep -Eq '^-q -o DPkg::Lock::Timeout=[0-9]{3,} update$' || fail "play: the update waits for no lock: $(head -n1 "$tmp/log")"
installed | grep -qx libsdl2-dev || fail "play: the game's libraries are not installed"
for tool in libgtest-dev xvfb lintian wine clang emscripten chromium libclang-rt-19-dev; do
  installed | grep -qx "$tool" && fail "play installs $tool"
done

# ./test: the test tools too, the clang runtime of the release, Wine's
# loader only where apt has one.
run test || fail "test: the set-up failed: $(cat "$tmp/err")"
for tool in libsdl2-dev libgtest-dev xvfb lintian wine emscripten chromium libclang-rt-19-dev; do
  installed | grep -qx "$tool" || fail "test does not install $tool"
done
installed | grep -qx wine64 && fail "test installs wine64, which apt does not offer"
STUB_CLANG=14 STUB_OFFERED=wine64 run test || fail "test (clang 14): the set-up failed"
installed | grep -qx libclang-rt-14-dev || fail "the clang 14 runtime is not chosen"
installed | grep -qx wine64 || fail "wine64 is offered but not installed"
STUB_CLANG="" run test && fail "test: with no clang to be had the set-up succeeds"
grep -q "no clang" "$tmp/err" || fail "no clang: not said: $(cat "$tmp/err")"

# A failed update is said, and the install still runs; a failed install fails.
STUB_FAIL=update run play || fail "a failed update stops the set-up"
grep -q "apt-get update failed" "$tmp/err" || fail "a failed update is not said: $(cat "$tmp/err")"
installed | grep -qx libsdl2-dev || fail "after a failed update nothing is installed"
STUB_FAIL=install run play && fail "a failed install does not fail the set-up"
grep -q "apt-get install failed" "$tmp/err" || fail "a failed install is not said: $(cat "$tmp/err")"

# All there: apt is not asked.
STUB_INSTALLED=$(source "$root/scripts/setup.sh"; echo "${wibbos_play_packages[*]}") run play ||
  fail "play, all installed: the set-up failed"
[ ! -s "$tmp/log" ] || fail "play, all installed: apt-get was called: $(cat "$tmp/log")"
echo "ok"
