"""Finds a window's frame in a compositor's screenshot and compares parts of frames.

  frames.py locate SCREEN.png FRAME.png        prints "X Y": where FRAME lies in SCREEN
  frames.py same SCREEN.png X Y FRAME.png L T R B
                                               exit 0 when FRAME's rectangle (L, T)-(R, B) is the
                                               same pixels as SCREEN's at offset (X, Y)

A compositor that draws a window through GL may round a channel by one, so pixels count as the
same when no channel differs by more than TOLERANCE. Reads 8-bit RGB and RGBA PNG files, the
kinds the compositor and the program write.
"""
import struct
import sys
import zlib

TOLERANCE = 2


def read_png(path, alpha=False):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, color, _, _, interlace = header
    if depth != 8 or color not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit RGB or RGBA, not interlaced")
    bpp = 3 if color == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        # RGB unless asked: the alpha of a screenshot says nothing about what shows.
        keep = bpp == 3 or alpha
        rows.append(bytes(line) if keep else bytes(v for j, v in enumerate(line) if j % 4 != 3))
    return width, height, rows


def alike(a, b):
    return len(a) == len(b) and all(abs(p - q) <= TOLERANCE for p, q in zip(a, b))


def matches(srows, frows, x, y, left, top, right, bottom):
    if y + bottom > len(srows) or 3 * (x + right) > len(srows[0]):
        return False
    return all(alike(srows[y + row][3 * (x + left):3 * (x + right)], frows[row][3 * left:3 * right])
               for row in range(top, bottom))


def locate(screen, frame):
    _, _, srows = read_png(screen)
    fwidth, fheight, frows = read_png(frame)
    # Some row of the frame comes through to the letter; its top rows must be alike there (what
    # lies below changes with the input).
    for probe in range(min(fheight, 16)):
        for y, row in enumerate(srows):
            x = row.find(frows[probe])
            while x >= 0:
                if x % 3 == 0 and y >= probe and matches(srows, frows, x // 3, y - probe, 0, 0,
                                                         fwidth, min(fheight, 4)):
                    print(x // 3, y - probe)
                    return 0
                x = row.find(frows[probe], x + 1)
    return 1


def same(screen, x, y, frame, left, top, right, bottom):
    _, _, srows = read_png(screen)
    _, _, frows = read_png(frame)
    return 0 if matches(srows, frows, x, y, left, top, right, bottom) else 1


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["locate"] and len(args) == 3:
        sys.exit(locate(args[1], args[2]))
    if args[:1] == ["same"] and len(args) == 9:
        n = [int(v) for v in args[2:4] + args[5:]]
        sys.exit(same(args[1], n[0], n[1], args[4], *n[2:]))
    sys.exit(__doc__)
