#!/bin/sh
# Both Windows programs say what they are: a version resource with the
# product's name and version, what the program is and whose it is, and an
# application manifest that runs it with the player's own rights, names
# Windows 7 to 11, and leaves the scaling of its 640 x 480 pictures to the
# system. resources.sh VERSION READ_RESOURCES PROGRAM... (WIBBOS_RUN_WITH: wine)
version=$1 reader=$2
shift 2
status=0
for program in "$@"; do
    name=$(basename "$program" .exe)
    got=$(${WIBBOS_RUN_WITH:-} "$reader" "$program" | tr -d '\r')
    for want in "ProductName: Wibbos" "ProductVersion: $version" "FileVersion: $version" \
                "CompanyName: the Wibbos developers" "LegalCopyright: Copyright (c) 2026 the Wibbos developers" \
                "OriginalFilename: $name.exe"; do
        printf '%s\n' "$got" | grep -qxF "$want" || { echo "$name: no \"$want\"" >&2; status=1; }
    done
    printf '%s\n' "$got" | grep -q '^FileDescription: .*Wibbos' || { echo "$name: no description" >&2; status=1; }
    manifest=$(printf '%s\n' "$got" | sed -n '/^manifest:$/,$p')
    for want in 'level="asInvoker"' \
                '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}' '{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}' \
                '{1f676c76-80e1-4239-95bb-83d0f6d0da78}' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' \
                '>false</dpiAware>' '>true</gdiScaling>' "version=\"$version.0\""; do
        printf '%s\n' "$manifest" | grep -qF "$want" || { echo "$name: the manifest lacks $want" >&2; status=1; }
    done
done
[ $status -eq 0 ] && echo "ok"
exit $status
