"""A robot's head: a visor with two glowing eyes, a bulb on an antenna, bolts for ears."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
casing = c.color_slot(roughness=0.35)
glass = c.material("Visor", 0x1D2333, roughness=0.05)
glow = c.material("Glow", 0x8CF8FF, roughness=0.2, emission=1.6)
steel = c.material("Steel", 0xB9BECB, roughness=0.3, metallic=1)
bulb = c.material("Bulb", 0xFF5A4E, roughness=0.2, emission=1.2)

head = c.box("Robot", (0.9, 0.9, 0.8), casing, location=(0, 0, -0.08), bevel=0.1, segments=3)
top = 0.32
parts = [head]
parts.append(c.box("Visor", (0.72, 0.36, 0.05), glass, location=(0, -0.14, top), bevel=0.04, segments=3))
parts += [c.cylinder("Eye", 0.085, 0.04, glow, location=(x, -0.14, top + 0.025), sides=20) for x in (-0.18, 0.18)]
parts.append(c.cylinder("Antenna", 0.025, 0.14, steel, location=(0, 0.22, top + 0.06)))
parts.append(c.uv_sphere("Bulb", 0.065, bulb, location=(0, 0.22, 0.435)))
for x in (-1, 1):
    parts.append(c.cylinder("Ear", 0.12, 0.06, steel, location=(x * 0.46, 0, -0.06), rotation=(0, 90, 0), bevel=0.015))
    parts.append(c.cylinder("Bolt", 0.05, 0.04, steel, location=(x * 0.48, 0, -0.06), rotation=(0, 90, 0), sides=6,
                            smooth=False))
for z in (-0.14, -0.24):
    parts.append(c.box("Grille", (0.44, 0.04, 0.035), glass, location=(0, -0.45, z), bevel=0.012, segments=2))
c.join("Robot", parts)
c.export("Skins/Robot")
