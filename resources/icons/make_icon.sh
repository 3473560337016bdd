#!/bin/sh
# Draws the Quillmark icon (a quill pen over a ruled pay ledger) with ImageMagick 6.
# Run once by hand; the PNG files it writes are committed, the build only copies them.
# quillmark-16/24/32/48.png are quillmark.png scaled down with Qt's smooth scaling (QImage::scaled
# with Qt::SmoothTransformation), the pixels the program drew from the large file at those sizes;
# redraw them the same way after a change here.
#   sh make_icon.sh            (needs: apt-get install -y imagemagick)
set -e
cd "$(dirname "$0")"
CONVERT=${CONVERT:-/usr/bin/convert}

"$CONVERT" -size 256x256 xc:none \
  -fill '#1d5a47' -stroke '#123a2e' -strokewidth 4 -draw 'roundrectangle 6,6 249,249 44,44' \
  -fill '#000000' -stroke none -draw 'fill-opacity 0.25 roundrectangle 42,44 202,226 10,10' \
  -fill '#fbf7e9' -stroke '#d8d0b4' -strokewidth 2 -draw 'roundrectangle 36,36 196,218 10,10' \
  -stroke '#8fb9d4' -strokewidth 2 \
  -draw 'line 40,74 192,74' -draw 'line 40,98 192,98' -draw 'line 40,122 192,122' \
  -draw 'line 40,146 192,146' -draw 'line 40,170 192,170' -draw 'line 40,194 192,194' \
  -stroke '#cf4b4b' -draw 'line 64,40 64,214' \
  -stroke '#6aa37f' -draw 'line 144,40 144,214' \
  -stroke '#3a3f55' -strokewidth 5 -draw 'line 72,88 120,88' -draw 'line 152,88 182,88' \
  -draw 'line 72,112 108,112' -draw 'line 152,112 180,112' \
  -draw 'line 72,136 126,136' -draw 'line 152,136 184,136' \
  -stroke '#1d5a47' -strokewidth 3 -draw 'line 150,178 186,178' -draw 'line 150,184 186,184' \
  -stroke '#3a3f55' -strokewidth 5 -draw 'line 72,160 100,160' \
  -fill '#000000' -stroke none \
  -draw "fill-opacity 0.22 path 'M 135,174 C 142,107 209,38 244,28 C 239,61 194,146 135,174 Z'" \
  -fill '#fffdf6' -stroke '#9a927a' -strokewidth 2 \
  -draw "path 'M 129,168 C 136,101 203,32 238,22 C 233,55 188,140 129,168 Z'" \
  -stroke '#b9ae8e' -strokewidth 1 \
  -draw 'line 150,124 139,119' -draw 'line 172,96 160,90' -draw 'line 194,68 183,62' \
  -draw 'line 162,128 174,124' -draw 'line 184,100 197,94' -draw 'line 206,70 218,64' \
  -stroke '#8c846c' -strokewidth 2 -draw 'line 129,168 226,38' \
  -stroke '#e9e1c6' -strokewidth 6 -draw 'line 110,194 129,168' \
  -fill '#2b2d3c' -stroke '#2b2d3c' -strokewidth 1 -draw 'polygon 92,218 104,189 116,198' \
  -fill '#2b2d3c' -stroke none -draw 'circle 86,224 89,226' \
  quillmark.png

"$CONVERT" quillmark.png -resize 64x64 -depth 8 -strip quillmark-64.png
"$CONVERT" quillmark.png -depth 8 -strip quillmark.png
