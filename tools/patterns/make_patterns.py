#!/usr/bin/env python3
"""Writes the cube shooter's pattern pictures, assets/CubeShooter/Patterns/<Name>.png, and their list,
assets/CubeShooter/Patterns.json, from the drawings below.

A pattern is one storey of the tower, drawn as it looks, top row first: 10 x 5 pixels, '#' white and '.'
black. Two white pixels side by side make a block, so a row holds up to five blocks, and a pair that starts
on an odd column stands half a block over. The order is the patterns' ids, which players' saves refer to:
add new ones at the end and never reorder. Pattern 0 follows any storey that no other can stand on, and the
first storey of all is pattern 0 with pattern 1 above it.

Run it from anywhere: python3 tools/patterns/make_patterns.py
"""

import json
import os
import struct
import zlib

PATTERNS = [
    ("Columns", ["##..##..##",
                 "##..##..##",
                 "##..##..##",
                 "##..##..##",
                 "##########"]),
    ("Arches", ["##########",
                "##########",
                "##......##",
                "##......##",
                "##......##"]),
    ("Windows", ["##########",
                 "##..##..##",
                 "##########",
                 "##..##..##",
                 "##########"]),
    ("Stairs", ["########..",
                "######....",
                "####......",
                "##........",
                "##########"]),
    ("Pyramid", ["....##....",
                 "...####...",
                 "..######..",
                 ".########.",
                 "##########"]),
    ("Cross", ["....##....",
               "##########",
               "....##....",
               "....##....",
               "##########"]),
    ("Checker", ["##..##..##",
                 "..##..##..",
                 "##..##..##",
                 "..##..##..",
                 "##..##..##"]),
    ("Bridge", ["##########",
                ".########.",
                "##......##",
                "##......##",
                "##......##"]),
    ("Bricks", ["##########",
                ".########.",
                "##########",
                ".########.",
                "##########"]),
    ("Gate", ["##......##",
              "##......##",
              "##########",
              "##......##",
              "##......##"]),
    ("Zigzag", ["######....",
                "....######",
                "######....",
                "....######",
                "######...."]),
]

WIDTH, HEIGHT = 10, 5
HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets", "CubeShooter")


def png(rows):
    """An RGBA picture, opaque white and black."""
    raw = b"".join(b"\0" + b"".join(b"\xff\xff\xff\xff" if p == "#" else b"\0\0\0\xff" for p in row)
                   for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main():
    folder = os.path.join(ASSETS, "Patterns")
    os.makedirs(folder, exist_ok=True)
    for name, rows in PATTERNS:
        assert len(rows) == HEIGHT and all(len(row) == WIDTH and set(row) <= {"#", "."} for row in rows), name
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(rows))
    listing = {"References": ["CubeShooter/Patterns/" + name for name, _ in PATTERNS]}
    with open(os.path.join(ASSETS, "Patterns.json"), "w") as out:
        json.dump(listing, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
