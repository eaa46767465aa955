#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program's resources: every one in Simplified Chinese (0x0804, 2052);
# an icon whose first two images are the SVG at 32 and 16 pixels in 16
# colours, followed by true-colour ones at 16, 24, 32, 48 and 256 pixels;
# and a copyright line in the version.
# Usage: resources_test.sh SVG TARNIB.EXE...
set -u
svg=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
failed() {
    echo "FAIL: $*"
    status=1
}
width=$(identify -format '%w' "$svg")
for exe in "$@"; do
    resources=$(wrestool -l "$exe") || { failed "wrestool cannot read $exe"; continue; }
    others=$(grep -v -- '--language=2052 ' <<<"$resources")
    [[ -z $others ]] || failed "$exe has resources in another language: $others"
    wrestool -x --type=14 -o "$work/icon.ico" "$exe" || { failed "no icon in $exe"; continue; }
    images=$(icotool -l "$work/icon.ico" | sed 's/--icon --index=[0-9]* //')
    first_two=$(head -n 2 <<<"$images")
    [[ $first_two == $'--width=32 --height=32 --bit-depth=4 --palette-size=16\n--width=16 --height=16 --bit-depth=4 --palette-size=16' ]] ||
        failed "$exe's icon does not start with the 16-colour 32 and 16 pixel images: $images"
    deep=$(tail -n +3 <<<"$images" | sed -n 's/^--width=\([0-9]*\) .*--bit-depth=32.*/\1/p' | paste -sd' ')
    [[ $deep == "16 24 32 48 256" && $(wc -l <<<"$images") -eq 7 ]] ||
        failed "$exe's icon has true-colour images of $deep pixels: $images"
    wrestool -x --raw --type=16 -o "$work/version" "$exe" || { failed "no version in $exe"; continue; }
    # The value after its key, both in UTF-16 and padded to four bytes.
    copyright=$(python3 -c 'import sys
data = open(sys.argv[1], "rb").read()
key = "LegalCopyright\0".encode("utf-16-le")
at = data.index(key) + len(key)
at += (4 - at % 4) % 4
print(data[at:data.index(b"\0\0", at) + 1].decode("utf-16-le"))' "$work/version") ||
        failed "$exe's version has no LegalCopyright"
    [[ $copyright == "Copyright © "[0-9][0-9][0-9][0-9]" "* ]] ||
        failed "$exe's LegalCopyright is no copyright line: $copyright"
    for index in 1 2; do
        size=$((index == 1 ? 32 : 16))
        icotool -x -i "$index" -o "$work/image.png" "$work/icon.ico"
        convert -background none -density $((96 * size / width)) "$svg" -resize "${size}x$size" \
            "$work/svg.png"
        # RMSE prints "absolute (normalised)"; 16 colours and sharp edges
        # make the two differ some, a picture of something else far more.
        error=$(compare -metric RMSE "$work/image.png" "$work/svg.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
        awk -v e="$error" 'BEGIN { exit !(e < 0.25) }' ||
            failed "$exe's ${size}-pixel image differs from the SVG (normalised RMSE $error)"
    done
    ((status == 0)) && echo "$exe: $(wc -l <<<"$resources") resources in 2052, $(wc -l <<<"$images") icon images, the first two in 16 colours; $copyright"
done
exit "$status"
