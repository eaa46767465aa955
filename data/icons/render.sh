#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders tarnib.svg into the fixed-size PNGs beside it, the way the install
# test compares them (ImageMagick with its SVG delegate).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
width=$(identify -format '%w' tarnib.svg)
for size in 16 32 48 64 128 256; do
    convert -background none -density $((96 * size / width)) tarnib.svg \
        -resize "${size}x${size}" -strip "png32:tarnib-$size.png"
done
# The web page's icons, as its manifest lists them. The maskable one keeps
# the blocks inside the round safe zone, on the panel's blue.
for size in 192 512; do
    convert -background none -density $((96 * size / width)) tarnib.svg \
        -resize "${size}x${size}" -strip "png32:tarnib-$size.png"
done
convert -background '#0000ff' -density $((96 * 368 / width)) tarnib.svg \
    -resize 368x368 -gravity center -extent 512x512 -strip "png32:tarnib-maskable-512.png"
