"""Pictures of a board skin for the menus: a small board dressed with its pieces, as the game places them,
rendered with Blender's path tracer onto a clear background."""

import math
import os

import bpy
from mathutils import Vector

import common as c

# What the game's boards look like, near enough for a picture.
GROUND = (0xF6F7FD, 0xE9EBF7)
WALL = 0x565C94
PLINTH = 0x353963
CUBES = (0xFF5672, 0x3584FF, 0xFFCB2E, 0x2FD49A)


def _board():
    """Five cells by five: goal strips round the edge meeting in two-coloured corners, three cubes inside."""
    ground = [c.material("PreviewGround%d" % i, rgb, roughness=0.6) for i, rgb in enumerate(GROUND)]
    plinth = c.material("PreviewPlinth", PLINTH, roughness=0.6)
    goals = [c.material("PreviewGoal%d" % i, rgb, roughness=0.5) for i, rgb in enumerate(CUBES)]
    cubes = [c.material("PreviewCube%d" % i, rgb, roughness=0.35) for i, rgb in enumerate(CUBES)]
    ring = c.material("PreviewRing", 0xFFFFFF, roughness=0.5)
    layout = [
        "AAAAB",
        "D...B",
        "D.b.B",
        "Da.cB",
        "DCCCC",
    ]
    for row, line in enumerate(layout):
        y = 2 - row
        for column, cell in enumerate(line):
            x = column - 2
            c.box("Plinth", (1.12, 1.12, 0.5), plinth, location=(x, y, -0.34))
            if cell in "ABCD":
                c.box("Goal", (1, 1, 0.4), goals["ABCD".index(cell)], location=(x, y, -0.1), bevel=0.12, segments=3)
                c.torus("Mark", 0.2, 0.035, ring, location=(x, y, 0.1), scale=(1, 1, 0.3))
            else:
                c.box("Tile", (1, 1, 0.4), ground[(x + y) % 2], location=(x, y, -0.1), bevel=0.12, segments=3)
            if cell in "abcd":
                c.box("Cube", (0.9, 0.9, 0.9), cubes["abcd".index(cell)], location=(x, y, 0.55), bevel=0.13,
                      segments=3)


def _place(obj, location, camera, faces_camera, scale=1.0):
    obj.location = location
    obj.scale = (scale, scale, scale)
    if faces_camera:
        toward = camera.location - Vector(location)
        obj.rotation_mode = "QUATERNION"
        obj.rotation_quaternion = toward.to_track_quat("-Y", "Z")
    return obj


def _copy(obj):
    """Another of the same piece, children and all."""
    twin = obj.copy()
    bpy.context.collection.objects.link(twin)
    for child in obj.children:
        _copy(child).parent = twin
    return twin


def render(name, corners, on_board, off_board, facing):
    """`corners`, `on_board` and `off_board` are the top-level objects of each kind; `facing` names the
    kinds that turn to the camera. Writes <name>_Square.png and <name>_Shop.png beside the model."""
    for obj in bpy.data.objects:
        if obj.parent is None:
            obj.location = (0, 0, -50)
    _board()

    camera_data = bpy.data.cameras.new("Camera")
    camera_data.lens = 50
    camera = bpy.data.objects.new("Camera", camera_data)
    bpy.context.collection.objects.link(camera)
    camera.rotation_euler = (math.radians(32), 0, 0)
    look = Vector((0, math.sin(math.radians(32)), -math.cos(math.radians(32))))
    # Framed on the pieces beyond the board when there are any, else on the board.
    camera.location = (Vector((0, 2.0, 0.5)) - look * 11.5) if off_board else (Vector((0, 0, 0.3)) - look * 10.5)
    bpy.context.scene.camera = camera

    spread = 0.05 * 4
    bigger = 1 + spread
    # The goal strips meet at the board's corners; a board with notches in it would have inner corners too.
    places = [
        (off_board, ((-2, 2 + 2.5 + spread, 0), (2, 2 + 2.5 + spread, 0)), "off", bigger),
        (corners, ((-2, 2, 0), (2, 2, 0), (-2, -2, 0)), "corner", 1),
        (on_board, ((-1, 1, 0), (1, 0, 0)), "on", 1),
    ]
    for pieces, locations, kind, scale in places:
        for i, location in enumerate(locations if pieces else ()):
            _place(_copy(pieces[i % len(pieces)]), location, camera, kind in facing, scale)

    sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.data.energy = 3.2
    sun.data.angle = math.radians(8)
    sun.rotation_euler = (math.radians(38), math.radians(-18), math.radians(-30))
    bpy.context.collection.objects.link(sun)

    scene = bpy.context.scene
    world = bpy.data.worlds.new("Sky")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.55, 0.6, 0.8, 1)
    world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.9
    scene.world = world
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = 96
    scene.cycles.use_denoising = False
    scene.cycles.seed = 1
    scene.render.film_transparent = True
    scene.view_settings.view_transform = "Standard"
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"

    for suffix, width, height, lens in (("Square", 512, 512, 52), ("Shop", 600, 400, 34)):
        scene.render.resolution_x, scene.render.resolution_y = width, height
        scene.render.resolution_percentage = 100
        camera_data.lens = lens
        path = os.path.join(c.MODELS, "BoardSkins", "%s_%s.png" % (name, suffix))
        scene.render.filepath = path
        bpy.ops.render.render(write_still=True)
        print("wrote", os.path.relpath(path, c.REPOSITORY))
