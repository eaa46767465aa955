#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The icon the installed desktop entry names is the scalable picture at every
# fixed size: each PNG has its size and looks like the SVG rendered at it.
# Usage: icons_match_svg.sh SHARE-DIR
set -u
share=$1
desktop=$share/applications/io.github.tarnib.Tarnib.desktop
icon=$(sed -n 's/^Icon=//p' "$desktop")
[[ -n $icon ]] || { echo "FAIL: no Icon= in $desktop"; exit 1; }
svg=$share/icons/hicolor/scalable/apps/$icon.svg
[[ -f $svg ]] || { echo "FAIL: no $svg"; exit 1; }
width=$(identify -format '%w' "$svg")
[[ $width =~ ^[0-9]+$ ]] || { echo "FAIL: ImageMagick cannot read $svg"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [[ ! -f $png ]]; then
        echo "FAIL: no $png"
        status=1
        continue
    fi
    actual=$(identify -format '%wx%h' "$png")
    if [[ $actual != "${size}x${size}" ]]; then
        echo "FAIL: $png is $actual"
        status=1
        continue
    fi
    convert -background none -density $((96 * size / width)) "$svg" \
        -resize "${size}x${size}" "$work/$size.png"
    # RMSE prints "absolute (normalised)"; renderers differ a little at edges.
    error=$(compare -metric RMSE "$png" "$work/$size.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
    if [[ ! $error =~ ^[0-9.e-]+$ ]] || ! awk -v e="$error" 'BEGIN { exit !(e < 0.02) }'; then
        echo "FAIL: $png differs from $svg at ${size}px (normalised RMSE $error)"
        status=1
    fi
done
[[ $status -eq 0 ]] && echo "icon $icon matches its SVG at 16 to 256 px"
exit $status
