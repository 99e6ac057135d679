#!/usr/bin/env python3
"""Draws the fastener pictures shown beside the connection input: 153 x 100 pixels, 24-bit
uncompressed BMP, white background (the transparent colour), the fastener in steel grey.

Usage: make_fastener_bitmaps.py [output directory]   (default: data/ of the repository)
The output is committed; run the script again only when a picture changes."""

import math
import os
import struct
import sys

W, H = 153, 100
WHITE = (255, 255, 255)
STEEL = (110, 118, 128)
DARK = (40, 44, 50)
LIGHT = (180, 186, 194)


class Canvas:
    def __init__(self):
        self.px = [[WHITE for _ in range(W)] for _ in range(H)]

    def dot(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(int(y0), int(y1) + 1):
            for x in range(int(x0), int(x1) + 1):
                self.dot(x, y, c)

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.dot(x, y, c)

    def ring(self, cx, cy, r_out, r_in, c, sy=1.0):
        for y in range(H):
            for x in range(W):
                d = math.hypot(x + 0.5 - cx, (y + 0.5 - cy) / sy)
                if r_in <= d <= r_out:
                    self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            self.dot(int(round(x0 + t * (x1 - x0))), int(round(y0 + t * (y1 - y0))), c)

    def save(self, path):
        row = (W * 3 + 3) & ~3
        data = bytearray()
        for y in range(H - 1, -1, -1):
            for (r, g, b) in self.px[y]:
                data += bytes((b, g, r))
            data += b"\0" * (row - W * 3)
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        with open(path, "wb") as f:
            f.write(header + info + data)


# Pin-shaped fasteners lie horizontally: head on the left, point on the right.
CY = 50


def shank(c, x0, x1, r):
    c.rect(x0, CY - r, x1, CY + r, STEEL)
    c.rect(x0, CY - r, x1, CY - r + 1, LIGHT)


def point(c, x0, length, r):
    c.polygon([(x0, CY - r), (x0 + length, CY), (x0, CY + r + 1)], STEEL)


def thread(c, x0, x1, r, pitch=6):
    x = x0
    while x + pitch <= x1:
        c.line(x, CY - r - 3, x + pitch // 2, CY + r + 3, DARK)
        x += pitch


def flat_head(c, x, r):
    c.rect(x - 4, CY - r, x, CY + r, DARK)


def countersunk_head(c, x, r_head, r_shank):
    c.polygon([(x - 6, CY - r_head), (x + 6, CY - r_shank), (x + 6, CY + r_shank + 1),
               (x - 6, CY + r_head + 1)], DARK)


def washer_head(c, x, r):
    c.rect(x - 3, CY - r, x + 1, CY + r, DARK)


def nail():
    c = Canvas()
    shank(c, 20, 120, 3)
    point(c, 120, 16, 3)
    flat_head(c, 20, 10)
    return c


def special_nail():
    c = nail()
    for x in range(60, 118, 5):
        c.polygon([(x, CY - 5), (x + 4, CY - 3), (x + 4, CY + 4), (x, CY + 6)], DARK)
    return c


def wood_screw():
    c = Canvas()
    shank(c, 22, 118, 5)
    point(c, 118, 16, 5)
    thread(c, 70, 128, 5)
    countersunk_head(c, 18, 12, 5)
    c.rect(10, CY - 1, 16, CY + 1, WHITE)  # slot
    return c


def spax(head, full):
    c = Canvas()
    shank(c, 22, 120, 5)
    point(c, 120, 14, 5)
    thread(c, 26 if full else 80, 130, 5)
    if head == "senk":
        countersunk_head(c, 18, 12, 5)
    else:
        washer_head(c, 21, 16)
    return c


def dowel():
    c = Canvas()
    c.rect(20, CY - 9, 132, CY + 9, STEEL)
    c.rect(20, CY - 9, 132, CY - 7, LIGHT)
    c.polygon([(16, CY - 6), (20, CY - 9), (20, CY + 10), (16, CY + 7)], STEEL)
    c.polygon([(132, CY - 9), (136, CY - 6), (136, CY + 7), (132, CY + 10)], STEEL)
    return c


def bolt():
    c = Canvas()
    shank(c, 26, 132, 7)
    thread(c, 96, 136, 7, pitch=5)
    c.rect(12, CY - 16, 24, CY + 16, DARK)            # hexagon head
    c.line(12, CY - 6, 24, CY - 6, LIGHT)
    c.line(12, CY + 6, 24, CY + 6, LIGHT)
    c.rect(106, CY - 18, 109, CY + 18, STEEL)         # washer
    c.rect(110, CY - 15, 121, CY + 15, DARK)          # nut
    return c


def ring_connector():
    c = Canvas()
    c.ring(76, 50, 38, 30, STEEL)
    c.rect(73, 10, 79, 20, WHITE)  # the split of the ring
    c.ring(76, 50, 8, 0, DARK)     # bolt hole seen from the end
    return c


def toothed_plate(n_teeth, r_out, r_in, double_sided, hole=8):
    c = Canvas()
    c.ring(76, 50, r_in, hole, STEEL)
    for i in range(n_teeth):
        a = 2 * math.pi * i / n_teeth
        b = a + math.pi / n_teeth
        m = (a + b) / 2
        c.polygon([(76 + r_in * math.cos(a), 50 + r_in * math.sin(a)),
                   (76 + r_out * math.cos(m), 50 + r_out * math.sin(m)),
                   (76 + r_in * math.cos(b), 50 + r_in * math.sin(b))], DARK)
    if double_sided:
        c.ring(76, 50, r_in * 0.6, r_in * 0.6 - 2, LIGHT)
    return c


def shear_plate():
    c = Canvas()
    c.ring(76, 50, 38, 12, STEEL)
    c.ring(76, 50, 38, 35, DARK)   # flange
    c.ring(76, 50, 16, 12, DARK)   # hub
    return c


PICTURES = {
    "Nagel.bmp": nail,
    "SonderNagel.bmp": special_nail,
    "Schraube.bmp": wood_screw,
    "SPAX_Teil_Senk.bmp": lambda: spax("senk", False),
    "SPAX_Teil_Teller.bmp": lambda: spax("teller", False),
    "SPAX_Voll.bmp": lambda: spax("senk", True),
    "Stabduebel_G10.bmp": dowel,
    "Bolzen.bmp": bolt,
    "Ringduebel_A1.bmp": ring_connector,
    "Scheibenduebel_B1.bmp": shear_plate,
    "Scheibenduebel_C1.bmp": lambda: toothed_plate(24, 44, 34, True),
    "Scheibenduebel_C2.bmp": lambda: toothed_plate(24, 44, 34, False),
    "Scheibenduebel_C5.bmp": lambda: toothed_plate(16, 44, 30, True, hole=14),
    "Scheibenduebel_C10.bmp": lambda: toothed_plate(12, 44, 36, True, hole=16),
    "Scheibenduebel_C11.bmp": lambda: toothed_plate(12, 44, 36, False, hole=16),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data")
    os.makedirs(out, exist_ok=True)
    for name, draw in PICTURES.items():
        draw().save(os.path.join(out, name))
        print(os.path.join(out, name))


if __name__ == "__main__":
    main()
