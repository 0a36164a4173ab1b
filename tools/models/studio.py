"""Pictures of models for the menus: a piece alone on a clear background, lit like the game lights it, from
three quarters above, framed to fill the picture. Rendered with Blender's path tracer."""

import math
import os

import bpy
from mathutils import Vector

import common as c


def _subtree(obj):
    yield obj
    for child in obj.children:
        yield from _subtree(child)


def _bounds(objects):
    corners = [obj.matrix_world @ Vector(corner) for obj in objects if obj.type == "MESH" for corner in obj.bound_box]
    low = Vector([min(p[i] for p in corners) for i in range(3)])
    high = Vector([max(p[i] for p in corners) for i in range(3)])
    return low, high, corners


def setup(samples=64):
    """The light, the sky and the render settings, once per script."""
    scene = bpy.context.scene
    if "StudioSun" not in bpy.data.objects:
        sun = bpy.data.objects.new("StudioSun", bpy.data.lights.new("StudioSun", "SUN"))
        sun.data.energy = 3.4
        sun.data.angle = math.radians(10)
        sun.rotation_euler = (math.radians(40), math.radians(-15), math.radians(-35))
        scene.collection.objects.link(sun)
        world = bpy.data.worlds.new("StudioSky")
        world.use_nodes = True
        world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.62, 0.66, 0.85, 1)
        world.node_tree.nodes["Background"].inputs["Strength"].default_value = 1.0
        scene.world = world
        camera = bpy.data.objects.new("StudioCamera", bpy.data.cameras.new("StudioCamera"))
        scene.collection.objects.link(camera)
    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = samples
    scene.cycles.use_denoising = False
    scene.cycles.seed = 1
    scene.cycles.max_bounces = 4
    scene.render.film_transparent = True
    scene.view_settings.view_transform = "Standard"
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"
    scene.render.image_settings.compression = 100


def icon(shown, path, size=256, elevation=30, azimuth=-25, fill=0.86, lens=70):
    """Renders the objects in `shown`, each with everything under it that is not hidden from renders, and
    nothing else into `path`: a square picture of `size` pixels, seen from `elevation` degrees above and
    `azimuth` degrees round from the front."""
    setup()
    scene = bpy.context.scene
    visible = {obj for top in shown for obj in _subtree(top)}
    hidden = {}
    for obj in scene.objects:
        if obj.type in ("MESH", "EMPTY") and obj not in visible:
            hidden[obj] = obj.hide_render
            obj.hide_render = True
    bpy.context.view_layer.update()

    camera = bpy.data.objects["StudioCamera"]
    camera.data.lens = lens
    camera.data.sensor_fit = "AUTO"
    elev, azim = math.radians(elevation), math.radians(azimuth)
    toward = Vector((math.sin(azim) * math.cos(elev), math.cos(azim) * math.cos(elev), -math.sin(elev)))
    camera.rotation_mode = "QUATERNION"
    camera.rotation_quaternion = toward.to_track_quat("-Z", "Y")
    low, high, corners = _bounds([obj for obj in visible if not obj.hide_render])
    middle = (low + high) / 2
    # Far enough that every corner is inside the picture, leaving a margin.
    half = math.atan(camera.data.sensor_width / 2 / lens)
    right = toward.cross(Vector((0, 0, 1))).normalized()
    up = right.cross(toward).normalized()
    reach = max(max(abs((p - middle).dot(right)), abs((p - middle).dot(up))) for p in corners)
    depth = max((p - middle).dot(-toward) for p in corners)
    distance = reach / math.tan(half) / fill + depth
    camera.location = middle - toward * distance
    scene.camera = camera

    scene.render.resolution_x = scene.render.resolution_y = size
    scene.render.resolution_percentage = 100
    os.makedirs(os.path.dirname(path), exist_ok=True)
    scene.render.filepath = path
    bpy.ops.render.render(write_still=True)
    print("wrote", os.path.relpath(path, c.REPOSITORY))
    for obj, state in hidden.items():
        obj.hide_render = state
