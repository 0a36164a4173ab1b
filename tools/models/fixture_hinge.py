"""For the tests: a box whose lid opens with the clip "Open" and shakes with "Giggle", proving that clips
made in Blender reach the game by name."""

import math
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402

c.reset()
wood = c.material("Wood", 0xB07A4A)
box = c.settle(c.box("Box", (0.8, 0.8, 0.5), wood, location=(0, 0, -0.15)))
# The lid turns about its back edge, so that is where its node stands.
lid = c.box("Lid", (0.8, 0.8, 0.15), wood, location=(0, 0, 0.175))
c.settle(lid, (0, 0.4, 0.1))
c.parent(lid, box)


def clip(name, target, keys):
    """`keys` are (frame, euler x degrees); 24 frames a second."""
    target.animation_data_create()
    action = bpy.data.actions.new(name)
    target.animation_data.action = action
    for frame, degrees in keys:
        target.rotation_euler = (math.radians(degrees), 0, 0)
        target.keyframe_insert("rotation_euler", frame=frame)
    track = target.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, int(keys[0][0]), action)
    target.animation_data.action = None
    target.rotation_euler = (0, 0, 0)


clip("Open", lid, [(1, 0), (13, -110)])
clip("Giggle", lid, [(1, 0), (4, -10), (7, 0), (10, -6), (13, 0)])
bpy.context.scene.render.fps = 24
c.export_to(os.path.join(c.REPOSITORY, "tests", "fixtures", "Models", "Hinge.glb"))
