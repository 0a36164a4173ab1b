"""A cube of little blocks, stepped at its corners and lit like a picture made of pixels."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
plain = c.color_slot(roughness=0.5)
shadow = c.color_slot("Dark", 0xA6A6A6, roughness=0.5)
light = c.color_slot("Light", roughness=0.5, emission=0.3)

side = 1 / 3
parts = []
for x in range(3):
    for y in range(3):
        corner = x != 1 and y != 1
        for z in range(2 if corner else 3):
            # Light from the top left, as pixel art draws it.
            surface = light if (x, y) == (0, 2) or (z == 2 and x + y == 2 and x == 0) else plain
            surface = shadow if (x == 2 and y == 0) or (corner and x == 2) else surface
            if x == 1 and y == 1:
                surface = plain
            parts.append(c.box("Block", (side, side, side), surface,
                               location=((x - 1) * side, (y - 1) * side, (z - 1) * side),
                               bevel=0.025, segments=1, smooth=False))
# The block in the middle goes first, so that the skin's first part is plain colour.
middle = next(p for p in parts if tuple(round(v, 3) for v in p.location) == (0, 0, 0))
parts.remove(middle)
c.join("Voxel", [middle, *parts])
c.export("Skins/Voxel")
