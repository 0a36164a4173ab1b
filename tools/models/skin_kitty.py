"""A cat's head: pointed ears at the back, and on top a face with whiskers and pink cheeks."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
fur = c.color_slot(roughness=0.7)
ink = c.material("Ink", 0x23254A, roughness=0.4)
pink = c.material("Blush", 0xFF9DB8, roughness=0.6)

head = c.box("Kitty", (0.92, 0.86, 0.78), fur, location=(0, -0.02, -0.11), bevel=0.26, segments=5)
top = c.top_of(head, 0, 0)
parts = [head]
for side in (-1, 1):
    parts.append(c.prism("Ear", [(-0.15, 0), (0.15, 0), (0.02 * side, 0.26)], 0.12, fur,
                         location=(side * 0.27, 0.25, top - 0.06), rotation=(-15, 0, 0)))
    parts.append(c.prism("InnerEar", [(-0.08, 0), (0.08, 0), (0.015 * side, 0.15)], 0.02, pink,
                         location=(side * 0.27, 0.185, top - 0.01), rotation=(-15, 0, 0)))
    parts.append(c.uv_sphere("Eye", 0.07, ink, location=(side * 0.17, 0.04, top - 0.005), scale=(0.9, 1.2, 0.4)))
    parts.append(c.uv_sphere("Cheek", 0.075, pink, location=(side * 0.28, -0.16, c.top_of(head, side * 0.28, -0.16) - 0.012),
                             scale=(1.2, 0.8, 0.3)))
    for turn in (-12, 0, 12):
        parts.append(c.cylinder("Whisker", 0.01, 0.2, ink, location=(side * 0.3, -0.09, top + 0.002),
                                rotation=(0, 90, turn * side), sides=6))
parts.append(c.prism("Nose", [(-0.05, 0.03), (0.05, 0.03), (0, -0.04)], 0.03, pink,
                     location=(0, -0.08, top), rotation=(90, 0, 0)))
c.join("Kitty", parts)
c.export("Skins/Kitty")
