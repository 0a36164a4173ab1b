"""The paint mode's island: a cosy little island in a blue sea that the player decorates element by
element, with a picture of every colour of every element.

Top nodes, in the order the elements unlock: "Island" and "Sea" (always shown), then one node per element,
standing where the element stands, then "Camera" (the reference camera) and "Sun" (the reference light,
shining along its z). An element's children are its colours, "<Element>.Color0", ".Color1", ... in that
order, and, when it has one, "<Element>.Default", the look it has while locked. Each colour's picture is
Models/Paint/Icons/<Element>_<index>.png.
"""

import math
import os
import random
import sys

import bmesh
import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402
import studio  # noqa: E402

M = {}


def mat(name, rgb, roughness=0.6, **surface):
    """One material per name and colour, shared by every element that asks for it."""
    key = "%s.%06X" % (name, rgb)
    return c.material(key, rgb, roughness=roughness, **surface)


def outline(rx, ry, wobble, seed, points=40):
    """A rounded, uneven outline, counter-clockwise from above."""
    generator = random.Random(seed)
    phase = [generator.uniform(0, math.tau) for _ in range(3)]
    shape = []
    for i in range(points):
        a = i * math.tau / points
        r = 1 + wobble * (0.6 * math.sin(3 * a + phase[0]) + 0.3 * math.sin(5 * a + phase[1]) +
                          0.2 * math.sin(7 * a + phase[2]))
        shape.append((rx * r * math.cos(a), ry * r * math.sin(a)))
    return shape


def scaled(shape, factor, dx=0.0, dy=0.0):
    return [(x * factor + dx, y * factor + dy) for x, y in shape]


def ring(name, inner, outer, z, surface):
    """A flat band between two outlines of as many points."""
    count = len(inner)
    vertices = [(x, y, z) for x, y in inner] + [(x, y, z) for x, y in outer]
    faces = [(i, (i + 1) % count, count + (i + 1) % count, count + i) for i in range(count)]
    obj = c.from_points(name, vertices, faces, surface)
    mesh = bmesh.new()
    mesh.from_mesh(obj.data)
    for face in mesh.faces:
        if face.normal.z < 0:
            face.normal_flip()
    mesh.to_mesh(obj.data)
    mesh.free()
    return obj


def gable(name, width, depth, height, surface, location, overhang=0.12):
    """A pitched roof, its ridge along x."""
    roof = c.prism(name, [(-depth / 2 - overhang, -0.06), (depth / 2 + overhang, -0.06), (0, height)],
                   width + 2 * overhang, surface, rotation=(0, 0, 90))
    roof.location = location
    return roof


def lump(name, radius, surface, location, seed, squash=0.7):
    stone = c.sphere(name, radius, surface, location=location, scale=(1.15, 1, squash), detail=1, smooth=False)
    c.jitter(stone, radius * 0.18, seed=seed)
    return stone


# ------------------------------------------------------------------------------------------------ ground
ISLAND = outline(4.6, 5.3, 0.05, seed=2)


def island():
    grass = mat("Grass", 0x86D157, 0.85)
    sand = mat("Sand", 0xF5DFA5, 0.9)
    stone = mat("Stone", 0xB9BDD0, 0.8)
    dark_grass = mat("Grass", 0x6CBB48, 0.85)
    plank = mat("Plank", 0xC8935A, 0.75)
    post = mat("Plank", 0x9B6B43, 0.8)
    parts = [c.loft("Island", [(-0.14, scaled(ISLAND, 0.99)), (0.0, ISLAND)], grass),
             c.loft("Beach", [(-0.5, scaled(ISLAND, 1.16)), (-0.3, scaled(ISLAND, 1.12)), (-0.1, scaled(ISLAND, 1.03))], sand)]
    # Stepping stones from the jetty up to the cottage's door.
    generator = random.Random(6)
    path = [(-1.75, -4.15), (-1.55, -3.55), (-1.2, -3.0), (-0.75, -2.55), (-0.3, -2.15), (0.0, -1.6), (0.05, -1.0),
            (0.0, -0.4), (0.05, 0.2), (0.0, 0.8)]
    for i, (x, y) in enumerate(path):
        parts.append(c.cylinder("Step", generator.uniform(0.2, 0.26), 0.06, stone, location=(x, y, 0.02), sides=9,
                                scale=(1.2, 1, 1), rotation=(0, 0, generator.uniform(0, 90)), smooth=False))
    # A jetty out into the sea, where the boat ties up.
    for i in range(6):
        parts.append(c.box("Board", (0.7, 0.24, 0.06), plank, location=(-1.95 - 0.05 * i, -4.75 - 0.26 * i, -0.2),
                           rotation=(0, 0, -11), bevel=0.015))
    for x, y in ((-1.62, -4.72), (-2.28, -4.62), (-1.9, -6.08), (-2.55, -5.98)):
        parts.append(c.cylinder("Pile", 0.06, 0.7, post, location=(x, y, -0.3), sides=8))
    # Grass tufts, rocks and bushes round the edge, so that the island is a place before it is decorated.
    for i in range(40):
        a = generator.uniform(0, math.tau)
        r = generator.uniform(0.55, 0.93)
        x, y = 4.6 * r * math.cos(a), 5.3 * r * math.sin(a)
        parts.append(c.cylinder("Tuft", 0.05, 0.16, dark_grass, location=(x, y, 0.06), radius_top=0.0, sides=5,
                                smooth=False))
    for x, y, r in ((4.1, -1.0, 0.32), (3.7, -3.2, 0.22), (-4.2, 2.0, 0.3), (-1.4, 4.7, 0.28), (1.9, 4.6, 0.24),
                    (4.0, 2.2, 0.26), (-4.0, -1.9, 0.2)):
        parts.append(lump("Rock", r, stone, (x, y, r * 0.25), seed=int(x * 7 + y)))
    for x, y in ((-4.0, 0.4), (4.2, 0.6), (-0.6, 4.9), (1.2, -4.8), (3.3, 4.0)):
        for dx, dy, r in ((0, 0, 0.32), (0.25, 0.1, 0.24), (-0.22, 0.06, 0.22)):
            parts.append(c.sphere("Bush", r, dark_grass, location=(x + dx, y + dy, r * 0.7), detail=1, smooth=False))
    c.join("Island", parts)


def sea():
    water = mat("Sea", 0x4FC3E8, 0.15)
    shallow = mat("Shallows", 0x8FE0F2, 0.2)
    foam = mat("Foam", 0xFFFFFF, 0.6)
    parts = [c.cylinder("Sea", 30, 0.1, water, location=(0, 0, -0.52), sides=64),
             ring("Shallows", scaled(ISLAND, 1.15), scaled(ISLAND, 1.45), -0.46, shallow),
             ring("Foam", scaled(ISLAND, 1.15), scaled(ISLAND, 1.21), -0.455, foam)]
    generator = random.Random(4)
    for _ in range(16):
        a = generator.uniform(0, math.tau)
        r = generator.uniform(1.6, 2.3)
        x, y = 4.6 * r * math.cos(a) * 0.9, 5.3 * r * math.sin(a) * 0.8
        parts.append(c.box("Wave", (generator.uniform(0.4, 0.8), 0.06, 0.02), foam, location=(x, y, -0.462),
                           rotation=(0, 0, generator.uniform(-15, 15))))
    c.join("Sea", parts)


# ---------------------------------------------------------------------------------------------- elements
def house(v):
    roof, door, wall = [(0xE8524A, 0x3DAA6A, 0xFFF1DC), (0x4A7BE8, 0xFFC23A, 0xFFF6C8), (0x37B889, 0xE8524A, 0xFFFFFF)][v]
    walls, roofing, doors = mat("Wall", wall, 0.8), mat("Roof", roof, 0.55), mat("Door", door, 0.5)
    glass = mat("Window", 0xBFE6FF, 0.1, emission=0.25)
    white, brick, stone = mat("Frame", 0xFFFFFF, 0.6), mat("Brick", 0xC0504A, 0.8), mat("Stone", 0xB9BDD0, 0.8)
    gold, petals = mat("Knob", 0xFFC23A, 0.3), mat("Petal", 0xFF7FA8, 0.6)
    parts = [c.box("House", (1.9, 1.5, 1.2), walls, location=(0, 0, 0.6), bevel=0.04),
             gable("Roof", 1.9, 1.5, 0.85, roofing, (0, 0, 1.2)),
             c.box("Chimney", (0.26, 0.26, 0.7), brick, location=(0.55, 0.3, 1.75), bevel=0.02),
             c.box("Door", (0.44, 0.06, 0.72), doors, location=(0, -0.76, 0.36), bevel=0.02),
             c.sphere("Knob", 0.035, gold, location=(0.13, -0.8, 0.36), detail=1),
             c.box("DoorStep", (0.6, 0.3, 0.06), stone, location=(0, -0.9, 0.03), bevel=0.02)]
    for x in (-0.6, 0.6):
        parts += [c.box("Frame", (0.44, 0.05, 0.44), white, location=(x, -0.76, 0.72), bevel=0.015),
                  c.box("Pane", (0.34, 0.06, 0.34), glass, location=(x, -0.765, 0.72)),
                  c.box("Shutter", (0.1, 0.06, 0.44), doors, location=(x - 0.28, -0.76, 0.72)),
                  c.box("Shutter", (0.1, 0.06, 0.44), doors, location=(x + 0.28, -0.76, 0.72)),
                  c.box("FlowerBox", (0.46, 0.14, 0.1), brick, location=(x, -0.82, 0.46))]
        parts += [c.sphere("Bloom", 0.05, petals, location=(x + dx, -0.84, 0.53), detail=1) for dx in (-0.14, 0, 0.14)]
    # A round window in the gable.
    parts.append(c.cylinder("Round", 0.16, 0.06, glass, location=(0, -0.77, 1.5), rotation=(90, 0, 0), sides=16))
    parts.append(c.torus("RoundFrame", 0.17, 0.03, white, location=(0, -0.79, 1.5), rotation=(90, 0, 0), sides=16, rings=6))
    return parts


def house_locked():
    stone, wood, light = mat("Stone", 0xB9BDD0, 0.8), mat("Plank", 0xC8935A, 0.75), mat("Plank", 0xE0B07A, 0.75)
    parts = [c.box("Footing", (2.0, 1.6, 0.16), stone, location=(0, 0, 0.08), bevel=0.03)]
    for x in (-0.9, 0.9):
        for y in (-0.7, 0.7):
            parts.append(c.box("Post", (0.12, 0.12, 1.2), wood, location=(x, y, 0.75)))
    parts.append(c.box("Beam", (1.95, 0.12, 0.12), wood, location=(0, -0.7, 1.35)))
    parts.append(c.box("Beam", (1.95, 0.12, 0.12), wood, location=(0, 0.7, 1.35)))
    for i in range(4):
        parts.append(c.box("Plank", (1.1, 0.2, 0.06), light, location=(0.35, -1.05, 0.03 + 0.065 * i),
                           rotation=(0, 0, 4 * (i % 2))))
    return parts


def tree(v):
    leaves, deep, fallen = [(0x4DAE4B, 0x3E9A45, None), (0xFF9EC4, 0xFFB8D6, 0xFF9EC4), (0xF28C28, 0xE0572A, 0xF28C28)][v]
    bark = mat("Bark", 0x8A5A3B, 0.85)
    crown = [mat("Leaves", leaves, 0.7), mat("Leaves", deep, 0.7)]
    parts = [c.cylinder("Tree", 0.22, 1.5, bark, location=(0, 0, 0.75), radius_top=0.14, sides=10),
             c.cylinder("Branch", 0.07, 0.6, bark, location=(0.25, 0, 1.3), rotation=(0, 40, 0), sides=8)]
    for i, (x, y, z, r) in enumerate(((0, 0, 2.1, 0.85), (-0.55, 0.1, 1.8, 0.6), (0.6, -0.1, 1.85, 0.62), (0.1, 0.35, 2.6, 0.55),
                                      (-0.2, -0.35, 2.5, 0.5))):
        parts.append(c.sphere("Crown", r, crown[i % 2], location=(x, y, z), detail=2, smooth=False))
    if fallen is not None:
        generator = random.Random(v)
        petals = mat("Fallen", fallen, 0.7)
        for _ in range(10):
            a, r = generator.uniform(0, math.tau), generator.uniform(0.4, 1.1)
            parts.append(c.cylinder("Fallen", 0.06, 0.015, petals, location=(r * math.cos(a), r * math.sin(a), 0.01), sides=6))
    return parts


def tree_locked():
    bark, rings, sprout = mat("Bark", 0x8A5A3B, 0.85), mat("Rings", 0xE8C08A, 0.8), mat("Leaves", 0x4DAE4B, 0.7)
    return [c.cylinder("Stump", 0.3, 0.3, bark, location=(0, 0, 0.15), radius_top=0.26, sides=10),
            c.cylinder("Rings", 0.25, 0.02, rings, location=(0, 0, 0.305), sides=10),
            c.cylinder("Sprout", 0.015, 0.22, sprout, location=(0.45, -0.1, 0.11)),
            c.uv_sphere("Leaf", 0.06, sprout, location=(0.4, -0.1, 0.24), scale=(1.4, 0.6, 0.3), rings=6, segments=10),
            c.uv_sphere("Leaf", 0.06, sprout, location=(0.5, -0.1, 0.26), scale=(1.4, 0.6, 0.3), rings=6, segments=10)]


def fence_posts(surface, xs, lean=()):
    parts = []
    for i, x in enumerate(xs):
        turn = lean[i] if i < len(lean) else 0
        parts.append(c.prism("Picket", [(-0.05, 0), (0.05, 0), (0.05, 0.5), (0, 0.58), (-0.05, 0.5)], 0.06, surface,
                             location=(x, 0, 0), rotation=(0, turn, 0)))
    return parts


def fence(v):
    paint = mat("Fence", [0xFFFFFF, 0x7FB2F0, 0xC8935A][v], 0.6)
    parts = []
    for side in (-1, 1):
        xs = [side * (0.5 + 0.3 * i) for i in range(6)]
        parts += fence_posts(paint, xs)
        for z in (0.18, 0.4):
            parts.append(c.box("Rail", (1.62, 0.04, 0.07), paint, location=(side * 1.25, 0.045, z)))
    return parts


def fence_locked():
    wood = mat("Plank", 0xA47A55, 0.8)
    parts = fence_posts(wood, [-1.9, -1.3, 0.8, 1.7], lean=(0, 12, -8, 5))
    parts.append(c.box("Rail", (0.9, 0.04, 0.07), wood, location=(-1.1, -0.2, 0.04), rotation=(0, 0, 15)))
    return parts


def well(v):
    roof = mat("Roof", [0xD9484A, 0x4A7BE8, 0x9A5BD8][v], 0.55)
    stone, water = mat("Stone", 0xA9ADC2, 0.8), mat("WellWater", 0x3A8FD0, 0.1)
    wood, rope = mat("Plank", 0x9B6B43, 0.8), mat("Rope", 0xD8B478, 0.9)
    parts = [c.cylinder("Well", 0.5, 0.55, stone, location=(0, 0, 0.275), sides=12, smooth=False),
             c.cylinder("Water", 0.4, 0.02, water, location=(0, 0, 0.53), sides=12),
             c.torus("Lip", 0.47, 0.06, stone, location=(0, 0, 0.56), sides=12, rings=6)]
    for x in (-0.5, 0.5):
        parts.append(c.box("Post", (0.08, 0.08, 0.95), wood, location=(x, 0, 0.95)))
    parts.append(c.cylinder("Axle", 0.05, 1.1, wood, location=(0, 0, 1.15), rotation=(0, 90, 0), sides=8))
    parts.append(c.cylinder("Rope", 0.015, 0.45, rope, location=(0, 0, 0.9), sides=6))
    parts.append(c.cylinder("Bucket", 0.09, 0.14, roof, location=(0, 0, 0.62), radius_top=0.11, sides=10))
    parts.append(gable("WellRoof", 1.25, 0.9, 0.45, roof, (0, 0, 1.4), overhang=0.06))
    return parts


def well_locked():
    stone, wood = mat("Stone", 0xA9ADC2, 0.8), mat("Plank", 0xA47A55, 0.8)
    parts = [lump("Rubble", 0.13, stone, (0.42 * math.cos(a), 0.42 * math.sin(a), 0.07), seed=i)
             for i, a in enumerate(i * math.tau / 8 for i in range(8)) if i != 5]
    parts.append(c.box("Post", (0.08, 0.08, 0.9), wood, location=(0.2, -0.55, 0.04), rotation=(0, 90, 20)))
    return parts


def flowers(v):
    soil, stone = mat("Soil", 0x8A5A3B, 0.9), mat("Stone", 0xB9BDD0, 0.8)
    stem = mat("Leaves", 0x3E9A45, 0.7)
    parts = [c.cylinder("Bed", 0.75, 0.12, soil, location=(0, 0, 0.04), scale=(1.5, 1, 1), sides=20)]
    for i in range(14):
        a = i * math.tau / 14
        parts.append(lump("Border", 0.11, stone, (1.15 * math.cos(a), 0.78 * math.sin(a), 0.06), seed=i + 20))
    generator = random.Random(11)
    spots = [(x * 0.32, y * 0.3) for x in range(-2, 3) for y in range(-1, 2)]
    for x, y in spots:
        x += generator.uniform(-0.06, 0.06)
        y += generator.uniform(-0.06, 0.06)
        if v == 0:
            height = generator.uniform(0.3, 0.42)
            bloom = mat("Tulip", [0xF0424E, 0xFF8FB8][generator.randrange(2)], 0.45)
            parts.append(c.cylinder("Stem", 0.018, height, stem, location=(x, y, 0.1 + height / 2)))
            parts.append(c.uv_sphere("Tulip", 0.075, bloom, location=(x, y, 0.1 + height + 0.03), scale=(1, 1, 1.3), rings=8,
                                     segments=12))
            parts.append(c.cylinder("Crown", 0.08, 0.07, bloom, location=(x, y, 0.1 + height + 0.1), radius_top=0.095,
                                    sides=6, smooth=False))
        elif v == 1:
            height = generator.uniform(0.45, 0.65)
            parts.append(c.cylinder("Stem", 0.022, height, stem, location=(x, y, 0.1 + height / 2)))
            head = 0.1 + height
            parts.append(c.cylinder("Petals", 0.14, 0.03, mat("Sunflower", 0xFFD02A, 0.5), location=(x, y - 0.02, head),
                                    rotation=(60, 0, 0), sides=12, smooth=False))
            parts.append(c.cylinder("Seeds", 0.07, 0.05, mat("Seeds", 0x7A4A22, 0.8), location=(x, y - 0.04, head + 0.01),
                                    rotation=(60, 0, 0), sides=10))
        else:
            height = generator.uniform(0.28, 0.4)
            parts.append(c.cylinder("Stem", 0.016, height, stem, location=(x, y, 0.1 + height / 2)))
            parts.append(c.cylinder("Spike", 0.05, 0.22, mat("Lavender", 0x9A6BE0, 0.6), location=(x, y, 0.1 + height + 0.08),
                                    radius_top=0.015, sides=6, smooth=False))
    return parts


def flowers_locked():
    soil, stone, sack = mat("Soil", 0x8A5A3B, 0.9), mat("Stone", 0xB9BDD0, 0.8), mat("Sack", 0xE3CFA0, 0.9)
    parts = [c.cylinder("Bed", 0.75, 0.12, soil, location=(0, 0, 0.04), scale=(1.5, 1, 1), sides=20)]
    for i in range(14):
        a = i * math.tau / 14
        parts.append(lump("Border", 0.11, stone, (1.15 * math.cos(a), 0.78 * math.sin(a), 0.06), seed=i + 20))
    parts.append(c.uv_sphere("Seeds", 0.16, sack, location=(0.55, -0.1, 0.2), scale=(1, 0.8, 1.2), rings=8, segments=12))
    return parts


def bench(v):
    paint = mat("Bench", [0x3DAA6A, 0xD9484A, 0xC8935A][v], 0.6)
    iron = mat("Iron", 0x4B5068, 0.4)
    parts = []
    for y in (-0.1, 0.0, 0.1):
        parts.append(c.box("Slat", (1.3, 0.08, 0.04), paint, location=(0, y, 0.42), bevel=0.01))
    for z in (0.62, 0.76):
        parts.append(c.box("Back", (1.3, 0.04, 0.09), paint, location=(0, 0.2, z), rotation=(-12, 0, 0), bevel=0.01))
    for x in (-0.55, 0.55):
        parts.append(c.box("Leg", (0.06, 0.36, 0.06), iron, location=(x, 0.02, 0.4)))
        parts.append(c.box("Foot", (0.06, 0.06, 0.4), iron, location=(x, -0.12, 0.2)))
        parts.append(c.box("Foot", (0.06, 0.06, 0.8), iron, location=(x, 0.18, 0.4), rotation=(-12, 0, 0)))
    return parts


def bench_locked():
    wood, iron = mat("Plank", 0xA47A55, 0.8), mat("Iron", 0x4B5068, 0.4)
    parts = [c.box("Slat", (1.3, 0.09, 0.04), wood, location=(0.05 * i, 0.02 * i, 0.02 + 0.045 * i), rotation=(0, 0, 3 * i))
             for i in range(4)]
    parts.append(c.box("Leg", (0.06, 0.36, 0.06), iron, location=(-0.2, -0.35, 0.03), rotation=(0, 0, 70)))
    return parts


def pond(v):
    water = mat("Pond", [0x5CC8E8, 0x4A8FE8, 0x4FD6A8][v], 0.1)
    stone, pad = mat("Stone", 0xB9BDD0, 0.8), mat("LilyPad", 0x4DAE4B, 0.6)
    bloom = mat("Lily", [0xFF7FB0, 0xFFFFFF, 0xB07CF0][v], 0.5)
    duck, beak = mat("Duck", [0xFFE04A, 0xFFFFFF, 0xFFB03A][v], 0.5), mat("Beak", 0xFF8A2B, 0.5)
    shape = outline(1.1, 0.75, 0.06, seed=9, points=24)
    parts = [c.loft("Pond", [(-0.02, scaled(shape, 0.95)), (0.03, shape)], water)]
    for i, (x, y) in enumerate(shape[::2]):
        parts.append(lump("Pebble", 0.12, stone, (x * 1.08, y * 1.1, 0.05), seed=i + 40))
    for x, y, flower in ((-0.55, 0.15, True), (0.4, -0.3, True), (0.6, 0.3, False), (-0.15, -0.38, True),
                         (-0.3, 0.42, False)):
        parts.append(c.cylinder("Pad", 0.19, 0.02, pad, location=(x, y, 0.05), sides=12))
        if flower:
            for k in range(7):
                a = k * math.tau / 7
                parts.append(c.uv_sphere("Petal", 0.075, bloom, location=(x + 0.08 * math.cos(a), y + 0.08 * math.sin(a), 0.1),
                                         scale=(1.4, 0.6, 0.5), rotation=(0, 20, math.degrees(a)), rings=6, segments=8))
            parts.append(c.sphere("Middle", 0.04, mat("LilyHeart", 0xFFD84A, 0.5), location=(x, y, 0.12), detail=1))
    parts += [c.uv_sphere("Duck", 0.13, duck, location=(0.1, 0.2, 0.1), scale=(1.3, 1, 0.8), rings=8, segments=14),
              c.sphere("Head", 0.08, duck, location=(0.22, 0.2, 0.24), detail=2),
              c.box("Beak", (0.08, 0.05, 0.03), beak, location=(0.31, 0.2, 0.23), bevel=0.01)]
    return parts


def pond_locked():
    sand, stone = mat("DryBed", 0xD9C08A, 0.9), mat("Stone", 0xB9BDD0, 0.8)
    shape = outline(1.1, 0.75, 0.06, seed=9, points=24)
    parts = [c.loft("Hollow", [(-0.02, scaled(shape, 0.95)), (0.02, shape)], sand)]
    for i, (x, y) in enumerate(shape[::3]):
        parts.append(lump("Pebble", 0.12, stone, (x * 1.08, y * 1.1, 0.05), seed=i + 40))
    return parts


def lighthouse(v):
    stripe = mat("Stripe", [0xE8524A, 0x4A7BE8, 0x37B889][v], 0.5)
    white, stone = mat("Frame", 0xFFFFFF, 0.6), mat("Stone", 0xA9ADC2, 0.8)
    iron, lamp = mat("Iron", 0x4B5068, 0.4), mat("Lamp", 0xFFE890, 0.2, emission=1.0)
    parts = [c.cylinder("Lighthouse", 0.8, 0.4, stone, location=(0, 0, 0.2), sides=12, smooth=False)]
    for i in range(5):
        low, high = 0.4 + i * 0.55, 0.4 + (i + 1) * 0.55
        r0, r1 = 0.58 - 0.04 * i, 0.58 - 0.04 * (i + 1)
        parts.append(c.cylinder("Band", r0, high - low, stripe if i % 2 == 0 else white, location=(0, 0, (low + high) / 2),
                                radius_top=r1, sides=20))
    top = 0.4 + 5 * 0.55
    parts += [c.cylinder("Gallery", 0.56, 0.08, iron, location=(0, 0, top + 0.04), sides=20),
              c.torus("Railing", 0.52, 0.02, iron, location=(0, 0, top + 0.22), sides=20, rings=4),
              c.cylinder("Lantern", 0.3, 0.38, lamp, location=(0, 0, top + 0.27), sides=12),
              c.cylinder("Cap", 0.38, 0.3, stripe, location=(0, 0, top + 0.6), radius_top=0.05, sides=12),
              c.sphere("Finial", 0.06, iron, location=(0, 0, top + 0.78), detail=1),
              c.box("Door", (0.3, 0.06, 0.5), iron, location=(0, -0.56, 0.65), bevel=0.02)]
    return parts


def lighthouse_locked():
    stone, grey, wood = mat("Stone", 0xA9ADC2, 0.8), mat("Unpainted", 0xD0D2DE, 0.8), mat("Plank", 0xA47A55, 0.8)
    parts = [c.cylinder("Lighthouse", 0.8, 0.4, stone, location=(0, 0, 0.2), sides=12, smooth=False),
             c.cylinder("Band", 0.58, 0.55, grey, location=(0, 0, 0.675), radius_top=0.54, sides=20)]
    for a in (45, 135, 225, 315):
        x, y = 0.68 * math.cos(math.radians(a)), 0.68 * math.sin(math.radians(a))
        parts.append(c.box("Pole", (0.06, 0.06, 1.6), wood, location=(x, y, 0.8)))
    return parts


def lamps(v):
    glow = mat("LampGlass", [0xFFD36A, 0xFF9ED8, 0x8FEAFF][v], 0.2, emission=0.9)
    iron = mat("Iron", 0x3D4258, 0.4)
    parts = []
    for x in (-0.7, 0.7):
        parts += [c.cylinder("Lamp", 0.1, 0.1, iron, location=(x, 0, 0.05), sides=10),
                  c.cylinder("Pole", 0.035, 1.3, iron, location=(x, 0, 0.7), sides=8),
                  c.box("Glass", (0.2, 0.2, 0.26), glow, location=(x, 0, 1.45), bevel=0.02),
                  c.cylinder("Hood", 0.17, 0.12, iron, location=(x, 0, 1.64), radius_top=0.03, sides=4,
                             rotation=(0, 0, 45), smooth=False),
                  c.box("Base", (0.16, 0.16, 0.05), iron, location=(x, 0, 1.31))]
    return parts


def lamps_locked():
    iron = mat("Iron", 0x3D4258, 0.4)
    parts = []
    for x in (-0.7, 0.7):
        parts += [c.cylinder("Lamp", 0.1, 0.1, iron, location=(x, 0, 0.05), sides=10),
                  c.cylinder("Pole", 0.035, 1.3, iron, location=(x, 0, 0.7), sides=8)]
    return parts


def boat(v):
    """A little sailing boat lying along x, seen from its side."""
    hull = mat("Hull", [0xE8524A, 0x4A7BE8, 0xFFC23A][v], 0.45)
    white, wood = mat("Frame", 0xFFFFFF, 0.6), mat("Plank", 0xC8935A, 0.75)
    rings = []
    for z, w, d in ((-0.12, 0.16, 0.5), (0.05, 0.3, 0.78), (0.2, 0.36, 0.9)):
        rings.append((z, [(d * math.cos(a) * (1.0 if math.cos(a) < 0 else 1.15), w * math.sin(a))
                          for a in (i * math.tau / 16 for i in range(16))]))
    parts = [c.loft("Boat", rings, hull, smooth=True),
             c.box("Deck", (1.4, 0.5, 0.04), wood, location=(0, 0, 0.19)),
             c.box("Thwart", (0.12, 0.56, 0.05), white, location=(-0.35, 0, 0.24)),
             c.cylinder("Mast", 0.03, 1.4, wood, location=(0.1, 0, 0.9), sides=8),
             c.prism("Sail", [(0.16, 0.32), (0.85, 0.36), (0.16, 1.52)], 0.02, white),
             c.prism("Flag", [(0.1, 1.5), (0.32, 1.56), (0.1, 1.62)], 0.02, hull)]
    return parts


def balloon(v):
    a, b = [(0xE8524A, 0xFFD84A), (0x4A7BE8, 0xFFFFFF), (0x9A5BD8, 0xFF8FB8)][v]
    first, second = mat("Envelope", a, 0.5), mat("Envelope", b, 0.5)
    basket, rope = mat("Basket", 0xB07A4A, 0.85), mat("Rope", 0xD8B478, 0.9)
    envelope = c.uv_sphere("Balloon", 0.9, first, scale=(1, 1, 1.12), rings=14, segments=24)
    envelope.data.materials.append(second)
    for polygon in envelope.data.polygons:
        angle = math.atan2(polygon.center.y, polygon.center.x)
        polygon.material_index = int((angle + math.pi) / (math.tau / 12)) % 2
    parts = [envelope,
             c.cylinder("Skirt", 0.3, 0.25, first, location=(0, 0, -1.05), radius_top=0.45, sides=12),
             c.box("Basket", (0.36, 0.36, 0.28), basket, location=(0, 0, -1.6), bevel=0.03)]
    for x in (-0.15, 0.15):
        for y in (-0.15, 0.15):
            parts.append(c.cylinder("Rope", 0.012, 0.4, rope, location=(x * 1.4, y * 1.4, -1.3), sides=4))
    return parts


# Unlock order: each with where it stands, its colours and its locked look (or none).
ELEMENTS = [
    ("House", (0.0, 1.85, 0.0), house, house_locked),
    ("Tree", (2.9, 2.9, 0.0), tree, tree_locked),
    ("Fence", (0.0, 0.35, 0.0), fence, fence_locked),
    ("Well", (-2.2, 0.8, 0.0), well, well_locked),
    ("Flowers", (2.2, -0.5, 0.0), flowers, flowers_locked),
    ("Bench", (-2.1, -1.1, 0.0), bench, bench_locked),
    ("Pond", (2.3, -2.7, 0.0), pond, pond_locked),
    ("Lighthouse", (-3.0, 3.3, 0.0), lighthouse, lighthouse_locked),
    ("Lamps", (0.15, -1.45, 0.0), lamps, lamps_locked),
    ("Boat", (-3.05, -6.0, -0.42), boat, None),
    ("Balloon", (2.0, 4.6, 4.6), balloon, None),
]
COLOURS = 3


def make():
    c.reset()
    island()
    sea()
    looks = []
    for name, place, colours, locked in ELEMENTS:
        made = [c.join("%s.Color%d" % (name, index), colours(index)) for index in range(COLOURS)]
        looks += [(name, index, look) for index, look in enumerate(made)]
        if locked is not None:
            made.append(c.join("%s.Default" % name, locked()))
        # Made after its looks, whose parts may have borrowed its name.
        holder = c.empty(name, place)
        for look in made:
            look.location = place
            c.parent(look, holder)
    # Blender renames an object whose name a later one takes.
    for name, _, _, _ in ELEMENTS:
        assert bpy.data.objects[name].type == "EMPTY", name
    c.camera("Camera", (0, -17.8, 17.1), (0, 0.0, 1.0), 40)
    sun = c.empty("Sun", (0, 0, 8))
    # As the game's light: from high up at the front left, shadows falling back and to the right.
    c.aim(sun, (0.45, 0.35, 8 - 0.82), "Y")
    c.export("Paint/Island", cameras=True)

    studio.setup(samples=48)
    for name, index, look in looks:
        studio.icon([look], os.path.join(c.MODELS, "Paint", "Icons", "%s_%d.png" % (name, index)), size=160,
                    elevation=28, azimuth=-28, fill=0.88)


make()
