"""A wooden crate: planked sides in a frame of darker boards, a brace across the lid, iron corners."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()


def grain(u, v):
    """Planks four to the side, each with its own rings of grain."""
    plank = math.floor(v * 4)
    wave = math.sin((u * 3.0 + plank * 1.7) * math.tau + math.sin(v * 9 + plank) * 1.4)
    seam = 0.55 if (v * 4) % 1 < 0.07 else 1.0
    return (0.8 + 0.1 * wave) * seam


wood = c.picture("CrateGrain", 64, grain)
planks = c.color_slot(roughness=0.85, picture=wood)
boards = c.color_slot("Dark", 0x9C9C9C, roughness=0.8, picture=wood)
iron = c.material("Iron", 0x474B57, roughness=0.35, metallic=1)

body = c.box("Crate", (0.86, 0.86, 0.86), planks, bevel=0.01, segments=1)
c.box_uv(body)
parts = [body]
edge, reach = 0.16, 0.47
for axis in range(3):
    for a in (-1, 1):
        for b in (-1, 1):
            size = [edge] * 3
            size[axis] = 0.94
            place = [0.0] * 3
            others = [i for i in range(3) if i != axis]
            place[others[0]], place[others[1]] = a * (reach - edge / 2 + 0.02), b * (reach - edge / 2 + 0.02)
            bar = c.box("Board", size, boards, location=place, bevel=0.015, segments=1)
            c.box_uv(bar, 1.3)
            parts.append(bar)
brace = c.box("Brace", (1.05, 0.15, 0.05), boards, location=(0, 0, 0.445), rotation=(0, 0, 45), bevel=0.01,
              segments=1)
c.box_uv(brace, 1.3)
parts.append(brace)
for x in (-1, 1):
    for y in (-1, 1):
        for z in (-1, 1):
            parts.append(c.box("Corner", (0.2, 0.2, 0.2), iron, location=(x * 0.4, y * 0.4, z * 0.4), bevel=0.03,
                               segments=2))
c.join("Crate", parts)
c.export("Skins/Crate")
