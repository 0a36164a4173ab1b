"""A die with white pips; five on top, as a throw shows it."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
body = c.color_slot(roughness=0.25)
pip = c.material("Pip", 0xFFFFFF, roughness=0.3)

die = c.box("Dice", (0.92, 0.92, 0.92), body, bevel=0.15, segments=4)
spots = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}
# Each face: its outward axis, its sign, and how many pips; opposite faces add up to seven.
faces = [(2, 1, 5), (2, -1, 2), (1, -1, 1), (1, 1, 6), (0, 1, 3), (0, -1, 4)]
parts = [die]
for axis, sign, count in faces:
    across = [a for a in range(3) if a != axis]
    for u, v in spots[count]:
        place = [0.0, 0.0, 0.0]
        place[axis] = sign * 0.445
        place[across[0]], place[across[1]] = u * 0.23, v * 0.23
        flat = [1.0, 1.0, 1.0]
        flat[axis] = 0.35
        parts.append(c.uv_sphere("Pip", 0.085, pip, location=place, scale=flat, rings=6, segments=12))
c.join("Dice", parts)
c.export("Skins/Dice")
