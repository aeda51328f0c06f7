#!/bin/sh
# generate_fresh.sh ASSETGEN DIR PICTURES_DIR -- one run of the generator
# into empty folders (the content into DIR, the pictures into PICTURES_DIR),
# for comparing with what the build made.
rm -rf "$2" "$3" && exec "$1" --out "$2" --pictures-dir "$3"
