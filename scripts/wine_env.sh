#!/usr/bin/env bash
# A private, unattended Wine for the Windows tests: a fresh prefix in a
# temporary folder, no crash dialog, no window-manager handshake, no debug
# chatter. Sourced: wibbos_start_wine, then wibbos_stop_wine when done.

wibbos_start_wine() {
  wibbos_wine_dir=$(mktemp -d "${TMPDIR:-/tmp}/wibbos-wine.XXXXXX") || return 1
  export WINEPREFIX="$wibbos_wine_dir/prefix"
  export WINEDEBUG=-all
  export WINEARCH=win64
  # No Mono or Gecko installer prompts while the prefix is made.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  # The server stays up for the whole run, so each test does not pay for its
  # start; its output goes nowhere, or it would hold ctest's pipes open and
  # every test would wait for it.
  wineserver -p >/dev/null 2>&1 </dev/null
  wine cmd /c exit 0 >/dev/null 2>&1 </dev/null || {
    echo "could not make a Wine prefix in $WINEPREFIX" >&2
    return 1
  }
  # A crash must end the program, not open a dialog that waits forever.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1 </dev/null || return 1
  # Without a window manager on the display, Wine's managed windows wait for
  # one: focus comes late and each DestroyWindow takes two seconds.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
    >/dev/null 2>&1 </dev/null || return 1
  return 0
}

# Ends the private prefix's programs and server and removes the prefix; a
# Wine of the user's own is left alone.
wibbos_stop_wine() {
  [ -n "${wibbos_wine_dir:-}" ] || return 0
  WINEPREFIX="$wibbos_wine_dir/prefix" wineserver -k >/dev/null 2>&1 </dev/null
  WINEPREFIX="$wibbos_wine_dir/prefix" wineserver -w >/dev/null 2>&1 </dev/null
  rm -rf "$wibbos_wine_dir"
  wibbos_wine_dir=""
  unset WINEPREFIX
}
