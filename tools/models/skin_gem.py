"""A cut gem: a bright table on top, facets falling away to its girdle and a short pavilion below."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
facet = c.color_slot(roughness=0.04, emission=0.12)
table = c.color_slot("Light", roughness=0.02, emission=0.45)

body = c.loft("Gem", [
    (-0.48, c.octagon(0.32, 0.1)),
    (0.02, c.octagon(0.48, 0.15)),
    (0.16, c.octagon(0.48, 0.15)),
    (0.42, c.octagon(0.34, 0.1)),
    (0.5, c.octagon(0.22, 0.07)),
], facet)
# The table is the top face, which the loft made last.
body.data.materials.append(table)
body.data.polygons[1].material_index = 1
c.export("Skins/Gem")
