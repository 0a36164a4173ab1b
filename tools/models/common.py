"""What every model script shares: an empty scene, materials, shapes, and the export to assets/Models.

Blender's axes: x to the right, y away from you, z up. The front view (looking along +y) is what the
player's camera sees, and the game's camera looks down steeply, so the top (+z) of a piece is what shows
most. One Blender unit is one cell of the board.
"""

import math
import os
import random

import bmesh
import bpy
from mathutils import Matrix, Vector

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MODELS = os.path.join(REPOSITORY, "assets", "Models")

# The game multiplies the colour of every material named so, or beginning with "Color.", by the cube's
# colour; the rest of the material stays as authored.
COLOR = "Color"


def reset(seed=1):
    """An empty scene, and the same random numbers every time the script runs."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    random.seed(seed)


def linear(rgb):
    """0xRRGGBB, as the sprites and the game's code write colours, in Blender's linear light."""
    channels = [(rgb >> shift & 255) / 255 for shift in (16, 8, 0)]
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels)


def material(name, rgb=0xFFFFFF, roughness=0.5, alpha=1.0, emission=0.0, picture=None, metallic=0.0):
    """A surface; `emission` makes it glow in its own colour. Named once: asking again returns it."""
    if name in bpy.data.materials:
        return bpy.data.materials[name]
    made = bpy.data.materials.new(name)
    made.use_nodes = True
    nodes = made.node_tree.nodes
    shader = nodes["Principled BSDF"]
    shader.inputs["Base Color"].default_value = (*linear(rgb), 1)
    shader.inputs["Roughness"].default_value = roughness
    shader.inputs["Metallic"].default_value = metallic
    if alpha < 1:
        shader.inputs["Alpha"].default_value = alpha
        made.blend_method = "BLEND"
    if emission > 0:
        shader.inputs["Emission"].default_value = (*linear(rgb), 1)
        shader.inputs["Emission Strength"].default_value = emission
    if picture is not None:
        texture = nodes.new("ShaderNodeTexImage")
        texture.image = picture
        made.node_tree.links.new(texture.outputs["Color"], shader.inputs["Base Color"])
    return made


def color_slot(suffix="", shade=0xFFFFFF, **surface):
    """A surface in the cube's colour: `shade` darkens it, emission lightens it."""
    return material(COLOR + ("." + suffix if suffix else ""), shade, **surface)


def picture(name, size, shade, tint=0xFFFFFF):
    """A square picture; `shade(u, v)` gives each pixel's brightness from 0 to 1, in grey or in `tint`
    (a picture takes the place of its material's colour)."""
    image = bpy.data.images.new(name, size, size, alpha=False)
    # A picture's pixels are stored as the screen shows them, not in linear light.
    colour = [(tint >> shift & 255) / 255 for shift in (16, 8, 0)]
    pixels = []
    for y in range(size):
        for x in range(size):
            value = max(0.0, min(1.0, shade(x / size, y / size)))
            pixels += (value * colour[0], value * colour[1], value * colour[2], 1.0)
    image.pixels.foreach_set(pixels)
    image.pack()
    return image


def _finish(obj, name, surface, smooth, location, rotation, scale):
    obj.name = name
    obj.data.name = name
    obj.location = location
    obj.rotation_euler = [math.radians(a) for a in rotation]
    obj.scale = scale if isinstance(scale, (tuple, list)) else (scale, scale, scale)
    if surface is not None:
        obj.data.materials.append(surface)
    shade(obj, smooth)
    return obj


def shade(obj, smooth, angle=40):
    """Smooth shading keeps creases sharper than `angle` degrees."""
    obj.data.polygons.foreach_set("use_smooth", [smooth] * len(obj.data.polygons))
    obj.data.use_auto_smooth = True
    obj.data.auto_smooth_angle = math.radians(angle)


def box(name, size, surface=None, location=(0, 0, 0), rotation=(0, 0, 0), bevel=0.0, segments=3, smooth=True):
    """A box of size (x, y, z), its edges rounded by `bevel`."""
    bpy.ops.mesh.primitive_cube_add(size=1)
    obj = bpy.context.active_object
    obj.data.transform(Matrix.Diagonal((*size, 1)))
    if bevel > 0:
        modifier = obj.modifiers.new("Bevel", "BEVEL")
        modifier.width = bevel
        modifier.segments = segments
        modifier.limit_method = "NONE"
        bake(obj)
    return _finish(obj, name, surface, smooth, location, rotation, 1)


def cylinder(name, radius, depth, surface=None, location=(0, 0, 0), rotation=(0, 0, 0), sides=24,
             bevel=0.0, smooth=True, scale=1, radius_top=None):
    """Standing on z, centred; a cone when `radius_top` differs."""
    if radius_top is None:
        bpy.ops.mesh.primitive_cylinder_add(vertices=sides, radius=radius, depth=depth)
    else:
        bpy.ops.mesh.primitive_cone_add(vertices=sides, radius1=radius, radius2=radius_top, depth=depth)
    obj = bpy.context.active_object
    if bevel > 0:
        modifier = obj.modifiers.new("Bevel", "BEVEL")
        modifier.width = bevel
        modifier.segments = 2
        modifier.limit_method = "ANGLE"
        bake(obj)
    return _finish(obj, name, surface, smooth, location, rotation, scale)


def sphere(name, radius, surface=None, location=(0, 0, 0), scale=1, rotation=(0, 0, 0), detail=2, smooth=True):
    bpy.ops.mesh.primitive_ico_sphere_add(subdivisions=detail, radius=radius)
    return _finish(bpy.context.active_object, name, surface, smooth, location, rotation, scale)


def uv_sphere(name, radius, surface=None, location=(0, 0, 0), scale=1, rotation=(0, 0, 0), rings=12, segments=24):
    bpy.ops.mesh.primitive_uv_sphere_add(segments=segments, ring_count=rings, radius=radius)
    return _finish(bpy.context.active_object, name, surface, True, location, rotation, scale)


def torus(name, major, minor, surface=None, location=(0, 0, 0), rotation=(0, 0, 0), scale=1, sides=24, rings=10):
    bpy.ops.mesh.primitive_torus_add(major_radius=major, minor_radius=minor, major_segments=sides,
                                     minor_segments=rings)
    return _finish(bpy.context.active_object, name, surface, True, location, rotation, scale)


def from_points(name, vertices, faces, surface=None, location=(0, 0, 0), rotation=(0, 0, 0), scale=1,
                smooth=False):
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(vertices, [], faces)
    mesh.update()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.collection.objects.link(obj)
    return _finish(obj, name, surface, smooth, location, rotation, scale)


def prism(name, outline, depth, surface=None, location=(0, 0, 0), rotation=(0, 0, 0), scale=1, smooth=False):
    """A flat shape from its outline in the xz plane (counter-clockwise seen from the front), `depth` thick
    along y: the cut-out that a piece facing the camera is made of."""
    count = len(outline)
    vertices = [(x, -depth / 2, z) for x, z in outline] + [(x, depth / 2, z) for x, z in outline]
    faces = [list(range(count)), list(range(2 * count - 1, count - 1, -1))]
    faces += [(i, count + i, count + (i + 1) % count, (i + 1) % count) for i in range(count)]
    obj = from_points(name, vertices, faces, surface, location, rotation, scale, smooth)
    # The caps were given one way round; let Blender make every face look outwards.
    mesh = bmesh.new()
    mesh.from_mesh(obj.data)
    bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces)
    mesh.to_mesh(obj.data)
    mesh.free()
    return obj


def bake(obj):
    """Applies the object's modifiers to its mesh."""
    depsgraph = bpy.context.evaluated_depsgraph_get()
    mesh = bpy.data.meshes.new_from_object(obj.evaluated_get(depsgraph))
    obj.modifiers.clear()
    obj.data = mesh
    return obj


def jitter(obj, amount, seed):
    """Moves every vertex a little, the same way each run; shared vertices move together."""
    generator = random.Random(seed)
    for vertex in obj.data.vertices:
        vertex.co += Vector([generator.uniform(-amount, amount) for _ in range(3)])


def box_uv(obj, scale=1.0):
    """Texture coordinates projected onto each face along its main axis."""
    mesh = bmesh.new()
    mesh.from_mesh(obj.data)
    layer = mesh.loops.layers.uv.verify()
    for face in mesh.faces:
        axis = max(range(3), key=lambda a: abs(face.normal[a]))
        u, v = [a for a in range(3) if a != axis]
        for loop in face.loops:
            world = obj.matrix_world @ loop.vert.co
            loop[layer].uv = (world[u] * scale + 0.5, world[v] * scale + 0.5)
    mesh.to_mesh(obj.data)
    mesh.free()


def join(name, parts, origin=(0, 0, 0)):
    """One node of the model from several shapes, standing unturned and unscaled at `origin`; the first
    shape's materials come first, so its first material is the node's first part."""
    target = parts[0]
    for part in parts[1:]:
        for slot in part.data.materials:
            if slot.name not in target.data.materials:
                target.data.materials.append(slot)
    with bpy.context.temp_override(active_object=target, selected_editable_objects=parts,
                                   selected_objects=parts):
        bpy.ops.object.join()
    target.name = name
    target.data.name = name
    return settle(target, origin)


def settle(obj, origin=(0, 0, 0)):
    """Keeps what the object shows where it is, but stands the node itself unturned and unscaled at
    `origin`: the game moves, turns and scales the top node of a skin or a decoration as it likes."""
    obj.data.transform(obj.matrix_basis)
    obj.matrix_basis = Matrix.Translation(origin)
    obj.data.transform(Matrix.Translation(-Vector(origin)))
    return obj


def move_origin(obj, location):
    """Puts the node's origin at `location` without moving what it shows."""
    offset = Vector(location) - obj.location
    obj.data.transform(Matrix.Translation(-offset))
    obj.location = Vector(location)


def parent(child, holder):
    """Hangs `child` under `holder`, keeping where it is in the world."""
    # An object placed since Blender last looked still has its old matrix.
    bpy.context.view_layer.update()
    child.parent = holder
    child.matrix_parent_inverse = holder.matrix_world.inverted()
    return child


def empty(name, location=(0, 0, 0)):
    obj = bpy.data.objects.new(name, None)
    obj.location = location
    bpy.context.collection.objects.link(obj)
    return obj


def camera(name, location, target, field_of_view):
    """A camera looking from `location` at `target`, its `field_of_view` vertical, in degrees. Exported, it
    is a node whose z axis looks where the camera does in the game, with that field of view."""
    data = bpy.data.cameras.new(name)
    data.sensor_fit = "VERTICAL"
    data.angle = math.radians(field_of_view)
    data.clip_start, data.clip_end = 0.3, 200
    obj = bpy.data.objects.new(name, data)
    bpy.context.collection.objects.link(obj)
    obj.location = location
    aim(obj, target, "-Z")
    return obj


def aim(obj, target, axis):
    """Turns `obj` so that its `axis` ("Y", "-Z") points at `target`, its z (or y) kept up."""
    toward = Vector(target) - Vector(obj.location)
    obj.rotation_mode = "XYZ"
    obj.rotation_euler = toward.to_track_quat(axis, "Y" if axis.endswith("Z") else "Z").to_euler()
    return obj


def export(relative_path, cameras=False):
    """Writes the scene to assets/Models/<relative_path>.glb; with `cameras`, its cameras as nodes that the
    game reads the field of view of."""
    return export_to(os.path.join(MODELS, relative_path + ".glb"), cameras)


def export_to(path, cameras=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.context.view_layer.update()
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_apply=True, export_yup=True,
                              export_texcoords=True, export_normals=True, export_colors=False,
                              export_cameras=cameras, export_lights=False, export_extras=False,
                              export_animations=True, export_nla_strips=True)
    print("wrote", os.path.relpath(path, REPOSITORY))
    return path


def top_of(obj, x, y):
    """The height of the object's surface above (x, y), found by looking straight down at it."""
    bpy.context.view_layer.update()
    inverse = obj.matrix_world.inverted()
    origin = inverse @ Vector((x, y, 10))
    direction = (inverse.to_3x3() @ Vector((0, 0, -1))).normalized()
    hit, location, _, _ = obj.ray_cast(origin, direction)
    return (obj.matrix_world @ location).z if hit else 0.0


def octagon(half, chamfer):
    """A square of half-width `half` with its corners cut `chamfer` deep, counter-clockwise from above."""
    a, b = half, half - chamfer
    return [(b, -a), (a, -b), (a, b), (b, a), (-b, a), (-a, b), (-a, -b), (-b, -a)]


def loft(name, rings, surface=None, smooth=False):
    """A solid through outlines at heights: `rings` is a list of (z, [(x, y), ...]), bottom first, each
    outline with as many points, counter-clockwise from above. The ends are closed."""
    vertices = [(x, y, z) for z, outline in rings for x, y in outline]
    count = len(rings[0][1])
    faces = [list(range(count - 1, -1, -1)), [len(vertices) - count + i for i in range(count)]]
    for ring in range(len(rings) - 1):
        low, high = ring * count, (ring + 1) * count
        faces += [(low + i, low + (i + 1) % count, high + (i + 1) % count, high + i) for i in range(count)]
    return from_points(name, vertices, faces, surface, smooth=smooth)


def star_outline(points, outer, inner, turn=90):
    """A star's outline in a plane, counter-clockwise, its first point at `turn` degrees."""
    outline = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / points)
        outline.append((radius * math.cos(angle), radius * math.sin(angle)))
    return outline


def island(name, radius, grass, soil):
    """A round patch of ground for a big piece beside the board: its top is level with the tiles and a
    clod of earth hangs below it."""
    top = cylinder(name, radius, 0.14, grass, location=(0, 0, 0.03), bevel=0.05, sides=32)
    clod = cylinder(name + "Clod", radius * 0.3, 0.6, soil, location=(0, 0, -0.34), radius_top=radius * 0.96,
                    sides=16, smooth=False)
    jitter(clod, 0.04, seed=len(name))
    return [top, clod]


def grow(obj, factor, base=0.1):
    """Scales what a node shows about the point at height `base` under its origin, where it stands."""
    anchor = Vector((0, 0, base))
    obj.data.transform(Matrix.Translation(anchor) @ Matrix.Scale(factor, 4) @ Matrix.Translation(-anchor))
    return obj
