#!/usr/bin/env bash
# A drag of the game window's corner in 80 mouse steps, far more than the
# backend's queue of 32 holds, all inside the one dispatch of the system's
# sizing loop: the game still gets the final size, so the playfield fills the
# whole client area, its top rows included, and not only the part of the
# size the queue last kept.
source "$(dirname "$0")/lib.sh"

printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
wait_window "Wibbos " >/dev/null
start_map 1
play=$(wait_play)
x0="" y0=""
read -r x0 y0 < <(read_window game "Wibbos - TaPiR" | awk '/^client:/ { split($4, at, ","); print at[1], at[2] }') || true
[ -n "$x0" ] || fail "no game window to drag: $(read_window game "Wibbos - TaPiR")"
# The frame's bottom-right corner, just outside the client area.
corner_x=$((x0 + 642)) corner_y=$((y0 + 482))
xdotool mousemove "$corner_x" "$corner_y"
sleep 0.2
xdotool mousedown 1
for step in $(seq 1 80); do
  xdotool mousemove $((corner_x + step)) $((corner_y + step))
  sleep 0.01
done
xdotool mouseup 1
resized() { grep -q '^client: 720x560 ' <<<"$(read_window game "Wibbos - TaPiR")"; }
wait_until 10 "the drag to make the client 720 x 560" resized
# The panel's strip is drawn at the client's top whatever the size; a
# playfield drawn for an older, smaller size leaves the top rows black. The
# frames at the new size show it within a few seconds.
top_lit() {
  snap
  lit=$(convert "$shot" -crop "700x6+$((x0 + 10))+$((y0 + 1))" +repage -colorspace gray -threshold 5% \
    -format '%[fx:int(mean*100+0.5)]' info:)
  [ "$lit" -ge 50 ]
}
wait_until 5 "the top rows of the client lit: the playfield is drawn for a stale size" top_lit
give_up_level
wait_window "Wibbos " >/dev/null
key Escape
expect_exit_zero
echo "ok"
