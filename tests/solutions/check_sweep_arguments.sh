#!/bin/sh
# The sweep reads its command line as strictly as the runner: each of these
# is refused with exit status 2 and the usage line, before any level is read.
#   check_sweep_arguments.sh SWEEP GAME_FOLDER
sweep=$1 data=$2
status=0
while read -r args; do
    [ -n "$args" ] || continue
    # shellcheck disable=SC2086 # the arguments are words by design
    err=$("$sweep" $args --data "$data" 2>&1 >/dev/null)
    code=$?
    case "$code:$err" in
        2:usage:*) ;;
        *) echo "not refused as it should be ($code): $args: $err" >&2; status=1 ;;
    esac
done <<'CASES'
--map 3x
--map -3
--map 0
--map 3 --skill 3
--map 3 --skill 1.0
--map 3 --jobs two
--map 3 --step-ms 5
--map 3 --step-ms 1e3
--map 3 --map 4
--map 3 --colour red
--map
CASES
exit $status
