#!/bin/sh
# Passes when none of the programs needs a GL library.
#   links_no_gl.sh ldd PROGRAM...           (native: the libraries ldd lists)
#   links_no_gl.sh OBJDUMP PROGRAM.exe...   (Windows: the DLLs the program imports)
tool=$1; shift
status=0
for program in "$@"; do
    case "$tool" in
        ldd) needed=$(ldd "$program") ;;
        *) needed=$("$tool" -p "$program" | grep "DLL Name") ;;
    esac
    if [ -z "$needed" ]; then
        echo "$program: cannot list what it links" >&2
        status=1
    elif printf '%s\n' "$needed" | grep -iE 'lib(open|e)?gl(u|x|dispatch)?\.|opengl32|glu32'; then
        echo "$program links a GL library" >&2
        status=1
    fi
done
exit $status
