#!/usr/bin/env python3
"""Draws the four equipment pictures (dagger, sword, shield, pickaxe) as light grey
silhouettes with a darker rim, so the game can tint them with an item's colour.
Run from the repository root: scripts/make-item-pictures.py"""

import math
import os
import struct
import zlib

SIZE = 96
SAMPLES = 4  # supersampling per axis


def inside(poly, x, y):
    hit = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            hit = not hit
    return hit


def rotate(poly, degrees, cx=48, cy=48):
    r = math.radians(degrees)
    c, s = math.cos(r), math.sin(r)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in poly]


def shrink(poly, amount):
    cx = sum(p[0] for p in poly) / len(poly)
    cy = sum(p[1] for p in poly) / len(poly)
    out = []
    for x, y in poly:
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy) or 1
        out.append((x - dx / d * amount, y - dy / d * amount))
    return out


def draw(shapes):
    """shapes: list of polygons; each is drawn with a dark rim and a light body."""
    pixels = bytearray()
    for py in range(SIZE):
        pixels.append(0)  # PNG filter: none
        for px in range(SIZE):
            rim = body = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    if any(inside(p, x, y) for p, _ in shapes):
                        rim += 1
                        if any(inside(inner, x, y) for _, inner in shapes):
                            body += 1
            total = SAMPLES * SAMPLES
            a = rim / total
            if a == 0:
                pixels += bytes((0, 0, 0, 0))
                continue
            light = body / rim
            v = int(round(90 + 165 * light))
            pixels += bytes((v, v, v, int(round(255 * a))))
    return bytes(pixels)


def png(path, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def shape(poly, rim=3.0):
    return (poly, shrink(poly, rim))


def blade(length, width, guard):
    # A vertical blade pointing up, centred on x = 48, with guard and grip below.
    top = 48 - length / 2 - 8
    base = top + length
    blade_poly = [(48, top), (48 + width / 2, top + width), (48 + width / 2, base), (48 - width / 2, base),
                  (48 - width / 2, top + width)]
    guard_poly = [(48 - guard / 2, base), (48 + guard / 2, base), (48 + guard / 2, base + 6), (48 - guard / 2, base + 6)]
    grip = [(45, base + 6), (51, base + 6), (51, base + 22), (45, base + 22)]
    pommel = [(43, base + 22), (53, base + 22), (53, base + 28), (43, base + 28)]
    return [shape(rotate(p, 45)) for p in (blade_poly, guard_poly, grip, pommel)]


def shield():
    pts = []
    for i in range(0, 181, 10):  # rounded bottom half
        t = math.radians(i)
        pts.append((48 + 34 * math.cos(t), 50 + 38 * math.sin(t) * 0.95))
    body = [(14, 14), (48, 8), (82, 14)] + pts
    boss = [(48 + 9 * math.cos(math.radians(a)), 46 + 9 * math.sin(math.radians(a))) for a in range(0, 360, 20)]
    return [shape(body, 4.0), shape(boss, 2.5)]


def pickaxe():
    handle = rotate([(44, 20), (52, 20), (52, 88), (44, 88)], 35)
    head = []
    for i in range(0, 181, 10):
        t = math.radians(180 + i)
        head.append((48 + 40 * math.cos(t), 30 + 16 * math.sin(t)))
    for i in range(180, -1, -10):
        t = math.radians(180 + i)
        head.append((48 + 30 * math.cos(t), 34 + 8 * math.sin(t)))
    head = rotate(head, 35)
    return [shape(handle), shape(head, 3.0)]


def main():
    root = os.path.join("assets", "Itens")
    png(os.path.join(root, "Weapons", "dagger.png"), draw(blade(34, 12, 26)))
    png(os.path.join(root, "Weapons", "sword.png"), draw(blade(56, 12, 30)))
    png(os.path.join(root, "Armour", "shield.png"), draw(shield()))
    png(os.path.join(root, "Tools", "pickaxe.png"), draw(pickaxe()))


if __name__ == "__main__":
    main()
