"""A steel block: a polished body with a riveted frame round its lid and bands down its corners."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
plate = c.color_slot(roughness=0.12, metallic=1)
inset = c.color_slot("Dark", 0xB4B4B4, roughness=0.2, metallic=1)
steel = c.material("Steel", 0xC3C8D2, roughness=0.2, metallic=1)

parts = [c.box("Steel", (0.9, 0.9, 0.9), plate, bevel=0.05, segments=2)]
parts.append(c.box("Inset", (0.56, 0.56, 0.04), inset, location=(0, 0, 0.45), bevel=0.02, segments=2))
for x, y, w, d in ((0, -0.4, 0.96, 0.14), (0, 0.4, 0.96, 0.14), (-0.4, 0, 0.14, 0.96), (0.4, 0, 0.14, 0.96)):
    parts.append(c.box("Frame", (w, d, 0.08), steel, location=(x, y, 0.44), bevel=0.02, segments=2))
for x in (-0.4, 0.4):
    for y in (-0.4, 0.4):
        parts.append(c.box("Band", (0.14, 0.14, 0.8), steel, location=(x, y, 0), bevel=0.02, segments=2))
        parts.append(c.uv_sphere("Rivet", 0.05, plate, location=(x, y, 0.48), scale=(1, 1, 0.5)))
for x, y in ((0, -0.4), (0, 0.4), (-0.4, 0), (0.4, 0)):
    parts.append(c.uv_sphere("Rivet", 0.04, plate, location=(x, y, 0.48), scale=(1, 1, 0.5)))
c.join("Steel", parts)
c.export("Skins/Steel")
