"""A plump cushion, tufted with buttons and piped round its middle."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
fabric = c.color_slot(roughness=0.85)
thread = c.color_slot("Dark", 0x8A8A8A, roughness=0.9)
button = c.color_slot("Light", roughness=0.3, emission=0.45)

body = c.box("Cushion", (0.96, 0.96, 0.84), fabric, bevel=0.32, segments=6)
puff = body.modifiers.new("Puff", "CAST")
puff.factor = 0.3
c.bake(body)
c.shade(body, True)

parts = [body, c.torus("Piping", 0.43, 0.045, thread, scale=(1.08, 1.08, 1), sides=48, rings=8)]
for x, y, size in ((0, 0, 0.13), (-0.24, -0.24, 0.07), (0.24, -0.24, 0.07), (-0.24, 0.24, 0.07), (0.24, 0.24, 0.07)):
    parts.append(c.uv_sphere("Button", size, button, location=(x, y, c.top_of(body, x, y) - size * 0.2),
                             scale=(1, 1, 0.55)))
c.join("Cushion", parts)
c.export("Skins/Cushion")
