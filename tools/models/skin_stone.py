"""A hewn stone block, its faces chipped flat in every direction and flecked with grit."""

import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
flecks = random.Random(4)
spots = [(flecks.random(), flecks.random(), flecks.uniform(0.02, 0.06)) for _ in range(40)]


def grit(u, v):
    """Pale stone with darker spots here and there, a little grain all over."""
    spotted = any((u - x) ** 2 + (v - y) ** 2 < r * r for x, y, r in spots)
    return (0.72 if spotted else 0.9) + flecks.uniform(-0.04, 0.04)


grit = c.picture("StoneGrit", 64, grit)
rock = c.color_slot(roughness=0.95, picture=grit)
crack = c.color_slot("Dark", 0x6E6E6E, roughness=1.0)

body = c.box("Stone", (0.9, 0.9, 0.9), rock, bevel=0.1, segments=1, smooth=False)
split = body.modifiers.new("Split", "SUBSURF")
split.subdivision_type = "SIMPLE"
split.levels = 2
c.bake(body)
c.jitter(body, 0.025, seed=11)
c.shade(body, False)
c.box_uv(body, 1.2)

parts = [body]
for x, y, turn, length in ((0.1, -0.05, 35, 0.5), (-0.18, 0.2, -20, 0.3), (0.24, 0.22, 70, 0.22)):
    parts.append(c.box("Crack", (length, 0.035, 0.04), crack, location=(x, y, c.top_of(body, x, y) - 0.012),
                       rotation=(0, 0, turn), smooth=False))
c.join("Stone", parts)
c.export("Skins/Stone")
