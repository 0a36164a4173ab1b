"""A wobbly jelly you can see into, with a happy face and a shine on top."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
shell = c.color_slot(roughness=0.02, alpha=0.62)
core = c.color_slot("Core", 0xA8A8A8, roughness=0.3)
ink = c.material("Ink", 0x23254A, roughness=0.4)
shine = c.material("Shine", 0xFFFFFF, roughness=0.1, emission=1.0)

body = c.box("Jelly", (0.96, 0.96, 0.86), shell, location=(0, 0, -0.06), bevel=0.3, segments=6)
wobble = body.modifiers.new("Wobble", "CAST")
wobble.factor = 0.18
c.bake(body)
c.shade(body, True)
c.settle(body)

# What is inside and on a see-through skin are nodes of their own, drawn after it is known what is behind.
inside = c.box("Core", (0.52, 0.52, 0.46), core, location=(0, 0, -0.1), bevel=0.2, segments=4)
c.parent(inside, body)
top = c.top_of(body, 0, 0)
face = [c.uv_sphere("Eye", 0.075, ink, location=(x, 0.05, top + 0.005), scale=(1, 1.25, 0.35)) for x in (-0.17, 0.17)]
face.append(c.torus("Smile", 0.1, 0.022, ink, location=(0, -0.1, top - 0.01), rotation=(0, 0, 0), scale=(1, 0.7, 0.4)))
smile = face[-1]
# Only the lower half of the ring makes a smile.
smile.data.vertices.foreach_set("co", [v for vertex in smile.data.vertices
                                       for v in (vertex.co.x, min(vertex.co.y, 0.0), vertex.co.z)])
face.append(c.uv_sphere("Shine", 0.09, shine, location=(-0.26, 0.26, top - 0.02), scale=(1.3, 0.7, 0.3),
                        rotation=(0, 0, 45)))
c.parent(c.join("Face", face), body)
c.export("Skins/Jelly")
