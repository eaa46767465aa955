#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the SVG into the icon's two 16-colour images, in the standard
# 16-colour palette of Windows, which the icon's own colours belong to.
# Usage: sixteen_colour_icons.sh SVG OUT-32.png OUT-16.png
set -euo pipefail
svg=$1
out32=$2
out16=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

colours=(000000 800000 008000 808000 000080 800080 008080 c0c0c0
    808080 ff0000 00ff00 ffff00 0000ff ff00ff 00ffff ffffff)
convert "${colours[@]/#/xc:#}" +append "$work/palette.png"
width=$(identify -format '%w' "$svg")
# Drawn at eight times the size and averaged down, every pixel is the share
# of the picture it covers, so the one-pixel strokes stay sharp; each pixel
# then takes the nearest colour and is transparent or opaque, nothing between.
convert -background none -density $((96 * 32 * 8 / width)) "$svg" -filter box -resize 32x32 \
    \( -clone 0 -alpha off -dither None -remap "$work/palette.png" \) \
    \( -clone 0 -alpha extract -threshold 50% \) \
    -delete 0 -alpha off -compose CopyOpacity -composite "png32:$out32"
# Every other pixel of the 32-pixel image: a block keeps a whole pixel of
# frame, where half-pixel strokes would smear.
convert "$out32" -sample 16x16 "png32:$out16"
