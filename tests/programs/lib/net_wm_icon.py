"""Checks a window's _NET_WM_ICON against the icon generator's pictures.

  net_wm_icon.py PROPERTY GEN_ICON SIZE...

PROPERTY holds the property's items as xprop prints them with the format 32c and the display
format ' $0+' (comma-separated decimals after the name). The property must hold one image for
each SIZE, in that order, each SIZE x SIZE pixels equal to `GEN_ICON png SIZE` (ARGB items
against the PNG's RGBA bytes). Prints what differs and exits 1, or exits 0.
"""
import os
import subprocess
import sys
import tempfile

from frames import read_png


def images(items):
    pos = 0
    while pos + 2 <= len(items):
        width, height = items[pos], items[pos + 1]
        yield width, height, items[pos + 2:pos + 2 + width * height]
        pos += 2 + width * height


def rgba(item):
    return bytes(((item >> 16) & 255, (item >> 8) & 255, item & 255, item >> 24))


def main(prop, gen_icon, sizes):
    text = open(prop).read()
    items = [int(v) for v in text.split(" ", 1)[1].replace(",", " ").split()]
    found = list(images(items))
    shown = [f"{w}x{h}" for w, h, _ in found]
    wanted = [f"{s}x{s}" for s in sizes]
    if shown != wanted:
        sys.exit(f"_NET_WM_ICON holds {' '.join(shown) or 'nothing'}, not {' '.join(wanted)}")
    with tempfile.TemporaryDirectory() as tmp:
        for size, (_, _, pixels) in zip(sizes, found):
            png = os.path.join(tmp, f"{size}.png")
            subprocess.run([gen_icon, "png", str(size), png], check=True)
            _, _, rows = read_png(png, alpha=True)
            if b"".join(rgba(p) for p in pixels) != b"".join(rows):
                sys.exit(f"_NET_WM_ICON's {size} x {size} image differs from gen-icon's PNG")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], [int(v) for v in sys.argv[3:]]))
