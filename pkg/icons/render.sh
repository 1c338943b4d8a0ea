#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG (needs rsvg-convert,
# Debian package librsvg2-bin). The PNGs are committed, so building needs
# neither the tool nor an SVG image plugin; run this after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" cn.qinghe.Suanpan.svg -o "${size}x${size}/cn.qinghe.Suanpan.png"
done
