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
