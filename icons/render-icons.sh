#!/bin/sh
# Renders ankerpad.mvg to the PNG sizes and the Windows .ico that the build embeds.
# Run by hand after changing the artwork; the results are committed.
set -eu
cd "$(dirname "$0")"
convert -background none -density 384 mvg:ankerpad.mvg -resize 1024x1024 /tmp/ankerpad-master.png
for size in 16 24 32 48 64 128 256; do
    convert /tmp/ankerpad-master.png -filter Lanczos -resize "${size}x${size}" -strip -depth 8 "PNG32:ankerpad-$size.png"
done
convert ankerpad-16.png ankerpad-24.png ankerpad-32.png ankerpad-48.png ankerpad-64.png \
    ankerpad-128.png ankerpad-256.png ankerpad.ico
rm -f /tmp/ankerpad-master.png
