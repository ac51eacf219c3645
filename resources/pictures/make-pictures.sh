#!/usr/bin/env bash
# Draws the splash pictures (StartE.jpg, StartC.jpg) and the program icon (ZR_R5920.png) from
# scratch with ImageMagick. The committed pictures are the output of this script; run it again
# after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"

latin_bold=DejaVu-Sans-Bold
latin_plain=DejaVu-Sans
cjk_font=/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf

# A front view of a mobile radio at (x, y): body, display with two frequency lines, knobs and
# keys. Appends its drawing options to the array `ops`.
radio() {
    local x=$1 y=$2
    ops+=(-fill '#20252c' -stroke '#0c0f13' -strokewidth 3
          -draw "roundrectangle $x,$y $((x + 250)),$((y + 110)) 14,14"
          -fill '#36404c' -stroke none
          -draw "roundrectangle $((x + 8)),$((y + 8)) $((x + 242)),$((y + 102)) 10,10"
          -fill '#9fe0ff' -stroke '#0c0f13' -strokewidth 2
          -draw "roundrectangle $((x + 70)),$((y + 20)) $((x + 180)),$((y + 62)) 4,4"
          -fill '#0c3550' -stroke none
          -draw "rectangle $((x + 78)),$((y + 28)) $((x + 172)),$((y + 36))"
          -draw "rectangle $((x + 78)),$((y + 44)) $((x + 150)),$((y + 52))"
          -fill '#596575' -stroke '#0c0f13' -strokewidth 2
          -draw "circle $((x + 36)),$((y + 44)) $((x + 36)),$((y + 22))"
          -draw "circle $((x + 214)),$((y + 44)) $((x + 214)),$((y + 22))"
          -fill '#c8ced6' -strokewidth 1)
    local k
    for k in 0 1 2 3 4; do
        local kx=$((x + 72 + k * 22))
        ops+=(-draw "roundrectangle $kx,$((y + 74)) $((kx + 16)),$((y + 90)) 3,3")
    done
    ops+=(-fill '#e94f37' -stroke none -draw "circle $((x + 36)),$((y + 88)) $((x + 36)),$((y + 84))")
}

splash() {
    local out=$1 subtitle_font=$2 subtitle=$3 line=$4
    ops=(-size 520x320 gradient:'#0d3b66-#1b6ca8'
         -fill '#f4d35e' -stroke none -draw 'rectangle 0,296 520,302')
    radio 240 150
    ops+=(-stroke none
          -font "$latin_bold" -fill white -pointsize 44 -annotate +28+72 'ZR_R5920'
          -font "$subtitle_font" -fill '#dbe9f6' -pointsize 22 -annotate +30+110 "$subtitle"
          -font "$latin_plain" -pointsize 15 -annotate +30+140 'VHF / UHF'
          -font "$subtitle_font" -pointsize 15 -annotate +118+140 "$line"
          -font "$latin_plain" -pointsize 14 -annotate +30+280 'Version 3.0.1'
          -quality 92 "$out")
    convert "${ops[@]}"
}

splash StartE.jpg "$latin_plain" "Programming Software" "dual-band mobile radio"
splash StartC.jpg "$cjk_font" "编程软件" "双频段车载电台"

# Icon: the radio front on a rounded tile, legible down to 32 pixels.
convert -size 256x256 xc:none \
    -fill '#1b6ca8' -stroke '#0d3b66' -strokewidth 6 -draw 'roundrectangle 6,6 250,250 40,40' \
    -fill '#20252c' -stroke '#0c0f13' -strokewidth 4 -draw 'roundrectangle 28,84 228,196 16,16' \
    -stroke none -fill '#9fe0ff' -draw 'roundrectangle 80,104 176,148 6,6' \
    -fill '#0c3550' -draw 'rectangle 90,116 166,124' -draw 'rectangle 90,132 146,140' \
    -fill '#8a96a6' -draw 'circle 54,126 54,108' -draw 'circle 202,126 202,108' \
    -fill '#c8ced6' -draw 'roundrectangle 84,160 108,178 4,4' \
    -draw 'roundrectangle 116,160 140,178 4,4' -draw 'roundrectangle 148,160 172,178 4,4' \
    -fill '#f4d35e' -draw 'rectangle 196,40 204,84' -draw 'circle 200,40 200,32' \
    ZR_R5920.png
