#!/usr/bin/env bash
# Renders the application icon (packaging/linux/corvane.svg) into the PNGs of
# resources/icons/, one per size of the desktop's icon theme. Run it after
# changing the drawing; the PNGs are kept in the repository, so the build
# needs no SVG renderer. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
mkdir -p "$root/resources/icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$root/packaging/linux/corvane.svg" -o "$root/resources/icons/corvane-$size.png"
done
