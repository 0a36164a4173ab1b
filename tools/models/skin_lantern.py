"""A paper lantern glowing in its colour, folded into rings, with dark wooden caps."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
paper = c.color_slot(roughness=0.9, emission=0.75)
fold = c.color_slot("Dark", 0x8F8F8F, roughness=0.9)
wood = c.material("Wood", 0x5A3A2A, roughness=0.7)

width, height = 0.47, 0.4
parts = [c.uv_sphere("Lantern", 1, paper, scale=(width, width, height), rings=16, segments=32)]
for z in (-0.3, -0.15, 0, 0.15, 0.3):
    ring = width * math.sqrt(1 - (z / height) ** 2)
    parts.append(c.torus("Fold", ring, 0.016, fold, location=(0, 0, z), sides=40, rings=5))
for z in (-0.4, 0.4):
    parts.append(c.cylinder("Cap", 0.2, 0.08, wood, location=(0, 0, z), bevel=0.02))
parts.append(c.sphere("Knob", 0.05, wood, location=(0, 0, 0.45), detail=1))
c.join("Lantern", parts)
c.export("Skins/Lantern")
