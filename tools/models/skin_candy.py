"""A wrapped sweet: a glossy striped drop with its wrapper twisted shut at both ends."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
sweet = c.color_slot(roughness=0.12)
wrapper = c.color_slot("Light", roughness=0.2, emission=0.35)
sugar = c.material("Sugar", 0xFFFFFF, roughness=0.2)

height = -0.14
drop = c.uv_sphere("Candy", 0.36, sweet, location=(0, 0, height), scale=(0.95, 1, 0.9), rings=16, segments=32)
parts = [drop]
for offset in (-0.2, 0, 0.2):
    band = c.torus("Stripe", 0.345, 0.028, sugar, location=(offset, 0, height), rotation=(0, 90, 20),
                   scale=(0.9 * math.cos(math.asin(min(abs(offset) / 0.36, 0.9))), 1, 1), sides=40, rings=6)
    parts.append(band)
for side in (-1, 1):
    parts.append(c.cylinder("Twist", 0.07, 0.12, wrapper, location=(side * 0.38, 0, height), rotation=(0, 90, 0),
                            radius_top=0.05, sides=12))
    parts.append(c.cylinder("Frill", 0.06, 0.14, wrapper, location=(side * 0.44, 0, height),
                            rotation=(0, side * 90, 0), radius_top=0.27, sides=12, smooth=False))
c.join("Candy", parts)
c.export("Skins/Candy")
