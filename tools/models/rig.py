"""Clips: named animations that the game plays as an Animator's triggers.

Every clip keys every node of its rig, from its first key to its last, so that each clip sets the whole pose
and whichever one played last leaves the model as it should stand (an "Open" chest stays open until "Show"
shuts it again). Poses are given against each node's rest: what a key leaves out stays at rest.
"""

import math

import bpy

FPS = 30
# A node the game must not see is scaled down to this rather than to nothing, which would leave its normals
# undefined.
GONE = 0.001


class Rig:
    def __init__(self, nodes, fps=FPS):
        bpy.context.scene.render.fps = fps
        self.fps = fps
        self.nodes = list(nodes)
        self.rest = {node.name: (tuple(node.location), tuple(node.rotation_euler), tuple(node.scale))
                     for node in self.nodes}

    def clip(self, name, keys, linear=False):
        """`keys` maps a node to its (seconds, pose) pairs, a pose holding any of `at` (an offset from the
        rest position), `turn` (degrees about x, y, z, added to the rest), `size` (a factor of the rest's
        scale, or three) and `scale` (the scale itself, for a node that rests hidden).
        Nodes left out hold their rest pose for the clip's length."""
        end = max(t for poses in keys.values() for t, _ in poses)
        for node in self.nodes:
            poses = keys.get(node, [(0, {}), (end, {})])
            self._track(name, node, poses, linear)

    def _track(self, name, node, poses, linear):
        location, rotation, scale = self.rest[node.name]
        node.animation_data_create()
        action = bpy.data.actions.new("%s.%s" % (node.name, name))
        node.animation_data.action = action
        for seconds, pose in poses:
            offset = pose.get("at", (0, 0, 0))
            turn = pose.get("turn", (0, 0, 0))
            size = pose.get("size", 1)
            size = size if isinstance(size, (tuple, list)) else (size, size, size)
            node.location = [a + b for a, b in zip(location, offset)]
            node.rotation_euler = [r + math.radians(t) for r, t in zip(rotation, turn)]
            absolute = pose.get("scale")
            if absolute is not None:
                node.scale = absolute if isinstance(absolute, (tuple, list)) else (absolute,) * 3
            else:
                node.scale = [max(GONE, a * b) for a, b in zip(scale, size)]
            frame = seconds * self.fps
            for path in ("location", "rotation_euler", "scale"):
                node.keyframe_insert(path, frame=frame)
        if linear:
            for curve in action.fcurves:
                for point in curve.keyframe_points:
                    point.interpolation = "LINEAR"
        track = node.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)
        node.animation_data.action = None
        # Blender would pose the node by its clips when exporting it; the file keeps it at rest.
        node.animation_data.use_nla = False
        node.location, node.rotation_euler, node.scale = location, rotation, scale
