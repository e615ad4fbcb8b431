#!/usr/bin/env python3
"""Draws tenvale.exe's icon, a white bowling pin with two red stripes at its
neck on a clear ground, and writes it as a Windows .ico: 16 to 48 pixels as
bitmaps, 256 as PNG, each drawn afresh at its size rather than scaled.

    scripts/make-icon.py OUTPUT.ico

The same script gives the same bytes: no time or name goes into the file."""

import struct
import sys
import zlib

# The pin's outline, top to bottom: (height from the top, radius), both as
# fractions of the pin's height. Head, neck, belly and base of a real pin,
# made a little stouter so that the shape still reads at 16 pixels.
PROFILE = [
    (0.000, 0.000), (0.012, 0.040), (0.040, 0.072), (0.100, 0.092),
    (0.170, 0.083), (0.260, 0.064), (0.320, 0.064), (0.440, 0.110),
    (0.580, 0.165), (0.700, 0.182), (0.820, 0.168), (0.920, 0.130),
    (1.000, 0.098),
]
# The red stripes at the neck, as heights from the top; below 32 pixels they
# are one band, which still shows.
STRIPES = [(0.205, 0.240), (0.268, 0.303)]
SMALL_STRIPES = [(0.205, 0.303)]
WHITE = (250, 250, 246)
RED = (206, 30, 38)
EDGE = (72, 76, 88)
SUBSAMPLES = 4
SIZES = [16, 24, 32, 48, 256]


def monotone_slopes(points):
    """The slopes of a monotone cubic through the points (Fritsch and
    Carlson), so that the outline has no bulge the points do not have."""
    secants = [(y1 - y0) / (x1 - x0) for (x0, y0), (x1, y1) in zip(points, points[1:])]
    slopes = [secants[0]] + [
        0.0 if a * b <= 0 else 2 / (1 / a + 1 / b) for a, b in zip(secants, secants[1:])
    ] + [secants[-1]]
    return slopes


SLOPES = monotone_slopes(PROFILE)


def radius(t):
    """The pin's radius at height t (0 the top, 1 the base)."""
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(PROFILE, PROFILE[1:])):
        if x0 <= t <= x1:
            h = x1 - x0
            s = (t - x0) / h
            h00, h10 = 2 * s**3 - 3 * s**2 + 1, s**3 - 2 * s**2 + s
            h01, h11 = -2 * s**3 + 3 * s**2, s**3 - s**2
            return h00 * y0 + h10 * h * SLOPES[i] + h01 * y1 + h11 * h * SLOPES[i + 1]
    return 0.0


def colour_at(x, y, size):
    """The colour of the point (x, y) of a canvas `size` wide, or None where
    the pin is not."""
    top, height = 0.03 * size, 0.94 * size
    t = (y - top) / height
    if not 0 <= t <= 1:
        return None
    # Stouter the smaller it is, up to a third at 16 pixels.
    stoutness = 1 + 0.35 * min(max((48 - size) / 32, 0), 1)
    half_width = radius(t) * height * stoutness
    offset = x - size / 2
    if abs(offset) > half_width:
        return None
    edge = max(0.75, size / 40)
    if abs(offset) > half_width - edge or y - top < edge or top + height - y < edge:
        return EDGE
    stripes = STRIPES if size >= 32 else SMALL_STRIPES
    base = RED if any(a <= t <= b for a, b in stripes) else WHITE
    # Lit from the upper left: brighter towards the left of the body.
    across = offset / half_width
    light = 0.80 + 0.20 * (1 - across * across) ** 0.5 - 0.10 * across
    return tuple(min(255, round(c * light)) for c in base)


def draw(size):
    """The pin at `size` pixels: rows of (red, green, blue, alpha), top first."""
    rows = []
    for row in range(size):
        pixels = []
        for column in range(size):
            covered, total = 0, [0, 0, 0]
            for sy in range(SUBSAMPLES):
                for sx in range(SUBSAMPLES):
                    colour = colour_at(column + (sx + 0.5) / SUBSAMPLES,
                                       row + (sy + 0.5) / SUBSAMPLES, size)
                    if colour:
                        covered += 1
                        total = [a + b for a, b in zip(total, colour)]
            if covered:
                pixels.append(tuple(round(c / covered) for c in total)
                              + (round(255 * covered / SUBSAMPLES**2),))
            else:
                pixels.append((0, 0, 0, 0))
        rows.append(pixels)
    return rows


def as_bitmap(rows):
    """An icon image as Windows' own format: a header, the colours bottom-up
    in BGRA, then the one-bit mask of the clear pixels."""
    size = len(rows)
    colours = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    mask_stride = (size + 31) // 32 * 4
    mask = b""
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for column, pixel in enumerate(row):
            if pixel[3] == 0:
                bits[column // 8] |= 0x80 >> (column % 8)
        mask += bytes(bits)
    # The height counts the colours and the mask, as icons have it.
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0,
                         len(colours) + len(mask), 0, 0, 0, 0)
    return header + colours + mask


def as_png(rows):
    """An icon image as PNG, which icons of 256 pixels are by custom."""
    size = len(rows)
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon(sizes):
    """The .ico file: its header, a directory entry per image, the images."""
    images = [as_png(draw(size)) if size >= 256 else as_bitmap(draw(size)) for size in sizes]
    offset = 6 + 16 * len(images)
    directory = b""
    for size, image in zip(sizes, images):
        # A width or height of 256 is written as 0.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32,
                                 len(image), offset)
        offset += len(image)
    return struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(images)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-icon.py OUTPUT.ico")
    with open(sys.argv[1], "wb") as output:
        output.write(icon(SIZES))


if __name__ == "__main__":
    main()
