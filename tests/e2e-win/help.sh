#!/usr/bin/env bash
# Help asks the system to open the help page: the shell finds the program
# that opens .htm files and hands it the page. Here that program is the
# prefix's own browser launcher, told to use a stand-in that only notes what
# it was asked to open. The dialog stays open, and Exit still ends the game.
source "$(dirname "$0")/lib.sh"
own_prefix

# What a desktop with a browser has: .htm files open in one.
mkdir -p .bin
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened.txt"\n' "$work" >.bin/browser
chmod +x .bin/browser
wine reg add 'HKCR\.htm' /ve /d htmlfile /f >/dev/null 2>&1 </dev/null
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d "$work/.bin/browser" /f >/dev/null 2>&1 </dev/null

printf '0\n0\n0\n0\n' >Data/wibbos.ini
start_game
wait_window "Wibbos " >/dev/null
key Tab Tab   # Help
key space
wait_until 5 "the help page handed to the browser" test -s opened.txt
[ "$(cat opened.txt)" = "file://$work/help/index.htm" ] || fail "Help opened $(cat opened.txt)"
wait_window "Wibbos " >/dev/null
key Escape
expect_exit_zero
[ "$(log_lines "Start Wibbo:")" -eq 0 ] || fail "Help started a game"
echo "ok"
