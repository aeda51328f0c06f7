#!/usr/bin/env bash
# A private X display for the rendering and end-to-end tests, so no test
# depends on a screen of the machine. Sourced by ./test.
wibbos_start_display() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # Room for many clients: the tests beside each other open and close
    # connections by the hundred, and a server at its default 256 turns the
    # game's own connection away, which the game rightly calls no display.
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -maxclients 2048 >/dev/null 2>&1 &
    wibbos_xvfb_pid=$!
    for _ in $(seq 50); do
      # Ours, not a display another program started there meanwhile.
      if xdpyinfo -display ":$n" >/dev/null 2>&1 && kill -0 "$wibbos_xvfb_pid" 2>/dev/null; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$wibbos_xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
  done
  echo "could not start a private X display" >&2
  return 1
}

wibbos_stop_display() {
  [ -n "${wibbos_xvfb_pid:-}" ] && kill "$wibbos_xvfb_pid" 2>/dev/null
  wibbos_xvfb_pid=""
}
