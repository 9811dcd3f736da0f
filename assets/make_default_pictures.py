#!/usr/bin/env python3
"""Draws the default watermark and border that ship beside the executable.

watermarks/kestrin.png: a bird in flight, white with a dark rim, on a transparent ground
(RGBA, so the alpha channel decides how it blends into a picture).
borders/black1white15.bmp: 32 x 32, 24-bit. Its quarters become the frame's corner, top
edge and left edge, 16 pixels thick: fifteen white pixels outside, one black line next to
the picture. Only the standard library is used, so the files can be redrawn anywhere.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

BIRD = [(4, 12), (24, 15), (39, 22), (45, 18), (48, 14), (51, 18), (57, 22), (72, 15), (92, 12),
        (75, 21), (60, 31), (53, 34), (51, 45), (48, 41), (45, 45), (43, 34), (36, 31), (21, 21)]


def inside(x, y, poly):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        (xi, yi), (xj, yj) = poly[i], poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def edge_distance(x, y, poly):
    best = float("inf")
    for i in range(len(poly)):
        (ax, ay), (bx, by) = poly[i], poly[(i + 1) % len(poly)]
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
    return best


def watermark(width=96, height=48, samples=4, rim=1.6):
    rows = []
    for py in range(height):
        row = bytearray()
        for px in range(width):
            fill = ring = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples
                    y = py + (sy + 0.5) / samples
                    if inside(x, y, BIRD):
                        fill += 1
                    elif edge_distance(x, y, BIRD) <= rim:
                        ring += 1
            n = samples * samples
            a_fill, a_ring = fill / n * 220, ring / n * 170
            alpha = a_fill + a_ring
            grey = 0 if alpha == 0 else round((255 * a_fill + 40 * a_ring) / alpha)
            row += bytes((grey, grey, grey, round(alpha)))
        rows.append(bytes(row))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + r for r in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_border_bmp(path, size=32, line=15):
    def black(x, y):
        return (y == line and x >= line) or (x == line and y >= line)

    pixels = b""
    for y in reversed(range(size)):  # BMP rows run bottom-up
        row = b"".join(b"\x00\x00\x00" if black(x, y) else b"\xff\xff\xff" for x in range(size))
        pixels += row + b"\x00" * ((4 - len(row) % 4) % 4)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


if __name__ == "__main__":
    write_png(os.path.join(HERE, "watermarks", "kestrin.png"), *watermark())
    write_border_bmp(os.path.join(HERE, "borders", "black1white15.bmp"))
