#!/usr/bin/env bash
# web_stage.sh -- the browser stage of ./test: the site of build-web played in
# headless Chromium (web_stage.py), against the native program of build/ on
# the private display that ./test started. A failure keeps its work folder
# (screenshots of the page, the native reference files) and names it.
#   tests/web/web_stage.sh [test name part]
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
: "${DISPLAY:?the web stage compares with the native program, which needs an X display}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
work=$(mktemp -d "${TMPDIR:-/tmp}/wibbos-web.XXXXXX")
mkdir -p "$work/reference"
# Debian's selenium is a package of the system's Python.
/usr/bin/python3 "$root/tests/web/web_stage.py" --site "$root/build-web/site" --game "$root/build/game" \
  --solutions "$root/tests/solutions" --reference "$work/reference" \
  --native-reference "$root/tests/web/native_reference.sh" --work "$work" --only "${1:-}"
status=$?
if [ $status -eq 0 ]; then rm -rf "$work"; else echo "the web stage's files: $work" >&2; fi
exit $status
