"""A little planet with bands of cloud, wearing a tilted ring."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
bands = c.picture("PlanetBands", 64, lambda u, v: 0.78 + 0.22 * math.sin(v * math.tau * 5 + math.sin(u * math.tau * 2) * 0.8))
world = c.color_slot(roughness=0.55, picture=bands)
ring = c.color_slot("Light", roughness=0.3, emission=0.4)

# Tilted so that from the game's steep camera the bands run across it and the ring is seen nearly edge on.
tilt = (-50, 0, 12)
globe = c.uv_sphere("Planet", 0.34, world, rings=16, segments=32, rotation=tilt)
globe.data.uv_layers.active.name = "UVMap"
halo = c.torus("Ring", 0.44, 0.05, ring, rotation=tilt, scale=(1, 1, 0.12), sides=48, rings=6)
c.join("Planet", [globe, halo])
c.export("Skins/Planet")
