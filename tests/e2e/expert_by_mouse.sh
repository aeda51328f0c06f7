#!/usr/bin/env bash
# Clicking Expert in the real start dialog checks it and clears Trainee;
# Start then writes 1 as the settings file's second number and the level is
# played at the Expert's values: 1 s instead of the Trainee's 200, so it runs
# out by itself and the report's time allowed prints like its 1 Wibbo.
source "$(dirname "$0")/lib.sh"

add_fixture_map "$(( $(map_count) + 1 ))" 'Time 200 1\nWibbos 1 1\nStart 100 230 2\nExit 0 0 1 1\nArrow 50 50\n'
fixture=$(map_count)
printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
dialog=$(wait_window "Wibbos ")
snap
read -r x y <<<"$(check_mark_at $trainee_radio)"; expect_pixel "$dialog" "$x" "$y" 000000 "Trainee checked at first"

click_check "$dialog" checked $expert_radio
snap
read -r x y <<<"$(check_mark_at $expert_radio)"; expect_pixel "$dialog" "$x" "$y" 000000 "Expert checked"
read -r x y <<<"$(check_mark_at $trainee_radio)"; expect_pixel "$dialog" "$x" "$y" ffffff "Trainee cleared"

select_map "$dialog" "$fixture"
click_control "$dialog" $start_button
wait_gone "Wibbos "
expect_file Data/wibbos.ini '0\n1\n0\n0\n'
wait_window "Wibbos - TaPiR" >/dev/null
report=$(wait_window "Wibbos - Report" 10)
snap
field_digits "$report" 110 57 25 14 total.png
field_digits "$report" 105 97 25 14 allowed.png
[ "$(identify -format %w allowed.png)" -gt 2 ] || fail "the time allowed shows no number"
same_picture allowed.png total.png || fail "the time allowed is not the Expert's 1 s"
key Return
dialog=$(wait_window "Wibbos ")
snap
read -r x y <<<"$(check_mark_at $expert_radio)"; expect_pixel "$dialog" "$x" "$y" 000000 "Expert checked again from the file"
click_control "$dialog" $exit_button
expect_exit_zero
expect_file Data/wibbos.ini '0\n1\n0\n0\n'
echo "ok"
