#!/usr/bin/env bash
# Makes the menu icons in the usual hicolor sizes from the program picture: ZR_R5920 as it
# is, ZR_R5920_SetO in green with a key badge so that the two launchers are told apart. The
# committed icons are the output of this script; run it again after the picture changes.
set -euo pipefail
cd "$(dirname "$0")"
source_picture=../resources/pictures/ZR_R5920.png
dealer=$(mktemp --suffix=.png)
trap 'rm -f "$dealer"' EXIT

convert "$source_picture" -modulate 100,110,45 \
    -fill '#fff4d6' -stroke '#5a3a00' -strokewidth 6 -draw "circle 196,196 196,248" \
    -fill '#5a3a00' -stroke none -draw "circle 178,196 178,214" \
    -draw "rectangle 178,190 232,202" -draw "rectangle 214,202 222,216" \
    -draw "rectangle 226,202 232,212" \
    -fill '#fff4d6' -draw "circle 176,196 176,203" \
    "$dealer"

for size in 16 22 24 32 48 64 128 256; do
    for program in ZR_R5920 ZR_R5920_SetO; do
        picture=$source_picture
        [ "$program" = ZR_R5920_SetO ] && picture=$dealer
        convert "$picture" -strip -depth 8 -filter Lanczos -resize "${size}x${size}" \
            -define png:exclude-chunks=date,time "icons/${program}-${size}.png"
    done
done
