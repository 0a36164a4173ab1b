"""The chest room: a wooden chest and the golden one of the best reward, the key found on boards with its
pictures for the room's key row, and the treasure hall the chests stand in.

Every chest is a "Chest" node holding "Body" (which its clips squash and stretch), the "Lid" on its back
edge, the "Glow" that bursts out when it opens and the "Lock" that falls off. Its clips: "Show" (it pops up
on its step, shut), "Giggle" (it wiggles and its lid rattles) and "Open" (the lid springs back, the light and
treasure show; it stays open). The key's clips are "KeyIdle" (one turn and bob, to loop) and "Collect".
"""

import math
import os
import random
import sys

import bmesh
import bpy
from mathutils import Matrix

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402
import rig  # noqa: E402
import studio  # noqa: E402

WIDTH, DEPTH, HEIGHT = 0.92, 0.66, 0.46
RADIUS = DEPTH / 2


def grain(u, v):
    """Planks running across the chest, each with its own rings."""
    plank = math.floor(v * 5)
    wave = math.sin((u * 2.5 + plank * 1.3) * math.tau + math.sin(v * 11 + plank) * 1.2)
    seam = 0.6 if (v * 5) % 1 < 0.08 else 1.0
    return (0.82 + 0.12 * wave) * seam


def barrel(name, length, radius, surface, location=(0, 0, 0), sides=14):
    """Half a cylinder lying along x, its flat side down: a chest's rounded lid."""
    vertices, faces = [], []
    for x in (-length / 2, length / 2):
        vertices += [(x, radius * math.cos(math.pi * i / sides), radius * math.sin(math.pi * i / sides))
                     for i in range(sides + 1)]
    ring = sides + 1
    faces.append(list(range(ring)))
    faces.append(list(range(2 * ring - 1, ring - 1, -1)))
    faces += [(i, i + 1, ring + i + 1, ring + i) for i in range(sides)]
    faces.append((0, ring, 2 * ring - 1, ring - 1))
    obj = c.from_points(name, vertices, faces, surface, location=location)
    mesh = bmesh.new()
    mesh.from_mesh(obj.data)
    bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces)
    mesh.to_mesh(obj.data)
    mesh.free()
    c.shade(obj, True, angle=50)
    return obj


def treasure(gold, gems, seed):
    """A heap of coins and gems inside the chest, low enough for the shut lid to hide."""
    generator = random.Random(seed)
    parts = []
    for _ in range(46):
        x = generator.uniform(-0.36, 0.36)
        y = generator.uniform(-0.25, 0.25)
        top = 0.11 * (1 - (y / 0.3) ** 2) * (1 - (x / 0.44) ** 2)
        z = HEIGHT + generator.uniform(0.01, max(0.015, top))
        parts.append(c.cylinder("Coin", 0.055, 0.016, gold, location=(x, y, z), sides=12,
                                rotation=(generator.uniform(-35, 35), generator.uniform(-35, 35), 0)))
    for i in range(5):
        x, y = generator.uniform(-0.3, 0.3), generator.uniform(-0.16, 0.16)
        parts.append(c.sphere("Gem", 0.05, gems[i % len(gems)], location=(x, y, HEIGHT + 0.08),
                              scale=(1, 1, 0.7), detail=1, smooth=False))
    return parts


def glow(light, spark):
    """Rays of light fanning up out of the open chest, with a few sparkles."""
    parts = [c.sphere("Glow", 0.3, light, location=(0, 0, 0.03), scale=(1.25, 0.85, 0.3), detail=2)]
    for i in range(7):
        tilt = -48 + i * 16
        length = 0.95 if i % 2 == 0 else 0.65
        ray = c.prism("Ray", [(-0.02, 0), (0.02, 0), (0.06, length), (-0.06, length)], 0.01, light)
        ray.location = (0, 0.03 * (i % 3 - 1), 0)
        ray.rotation_euler = (0, math.radians(tilt), 0)
        parts.append(ray)
    for x, z, size in ((-0.42, 0.62, 0.09), (0.36, 0.82, 0.07), (0.1, 1.05, 0.06), (-0.2, 0.95, 0.05)):
        parts.append(c.prism("Sparkle", c.star_outline(4, size, size * 0.3), 0.02, spark, location=(x, -0.05, z)))
    return c.join("Glow", parts)


def padlock(metal, hole, location):
    """A padlock hanging off the clasp; its node stands at the top of its shackle, where it swings."""
    body = c.box("Lock", (0.15, 0.06, 0.13), metal, location=(0, 0, -0.1), bevel=0.025)
    shackle = c.torus("Shackle", 0.05, 0.014, metal, location=(0, 0, -0.035), rotation=(90, 0, 0))
    keyhole = c.cylinder("Keyhole", 0.018, 0.02, hole, location=(0, -0.031, -0.09), rotation=(90, 0, 0), sides=10)
    slot = c.box("Slot", (0.012, 0.02, 0.04), hole, location=(0, -0.031, -0.115))
    lock = c.join("Lock", [body, shackle, keyhole, slot])
    lock.location = location
    return lock


def chest(look):
    """One chest's nodes, shut, under a "Chest" node at its foot."""
    m = look["materials"]
    body_parts = [c.box("Body", (WIDTH, DEPTH, HEIGHT), m["shell"], location=(0, 0, HEIGHT / 2), bevel=0.03)]
    c.box_uv(body_parts[0], 1.6)
    body_parts.append(c.box("Inside", (WIDTH - 0.08, DEPTH - 0.08, 0.02), m["inside"], location=(0, 0, HEIGHT)))
    for x in (-0.3, 0.3):
        body_parts.append(c.box("Band", (0.07, DEPTH + 0.02, HEIGHT + 0.01), m["band"], location=(x, 0, HEIGHT / 2),
                                bevel=0.012, segments=2))
    for x in (-1, 1):
        for y in (-1, 1):
            body_parts.append(c.box("Corner", (0.09, 0.09, 0.1), m["band"],
                                    location=(x * (WIDTH / 2 - 0.03), y * (DEPTH / 2 - 0.03), 0.05), bevel=0.02))
    body_parts.append(c.box("Plate", (0.17, 0.02, 0.16), m["trim"], location=(0, -DEPTH / 2 - 0.012, HEIGHT - 0.09),
                            bevel=0.012))
    body_parts += treasure(m["gold"], m["gems"], seed=look["seed"])
    body_parts += look["extras"](m)
    body = c.join("Body", body_parts)

    lid_parts = [barrel("Lid", WIDTH, RADIUS, m["shell"])]
    c.box_uv(lid_parts[0], 1.6)
    for x in (-0.3, 0.3):
        lid_parts.append(barrel("LidBand", 0.07, RADIUS + 0.012, m["band"], location=(x, 0, 0)))
    lid_parts.append(c.box("Clasp", (0.1, 0.03, 0.12), m["trim"], location=(0, -RADIUS - 0.01, 0.03), bevel=0.012))
    lid_parts += look["lid_extras"](m)
    lid = c.join("Lid", lid_parts)
    lid.location = (0, 0, HEIGHT)
    c.move_origin(lid, (0, RADIUS, HEIGHT))

    light = glow(m["light"], m["spark"])
    light.location = (0, 0, HEIGHT)
    lock = look["lock"](m)

    holder = c.empty("Chest")
    c.parent(body, holder)
    for part in (lid, light, lock):
        c.parent(part, body)
    light.scale = (rig.GONE,) * 3
    moves = rig.Rig([body, lid, light, lock])
    moves.clip("Show", {
        body: [(0, {"at": (0, 0, -0.25), "size": rig.GONE}), (0.22, {"size": (1.12, 1.12, 0.86)}),
               (0.34, {"size": (0.95, 0.95, 1.08)}), (0.46, {"size": (1.02, 1.02, 0.98)}), (0.55, {})],
        lid: [(0, {}), (0.26, {"turn": (-14, 0, 0)}), (0.4, {}), (0.55, {})],
        lock: [(0, {}), (0.26, {"turn": (-30, 0, 0)}), (0.4, {"turn": (14, 0, 0)}), (0.55, {})],
    })
    moves.clip("Giggle", {
        body: [(0, {}), (0.08, {"size": (1.06, 1.06, 0.92)}), (0.18, {"at": (0, 0, 0.07), "turn": (0, 7, 6)}),
               (0.3, {"turn": (0, -6, -5)}), (0.42, {"turn": (0, 4, 3)}), (0.52, {"size": (1.03, 1.03, 0.96)}),
               (0.64, {})],
        lid: [(0, {}), (0.18, {"turn": (-16, 0, 0)}), (0.26, {}), (0.36, {"turn": (-9, 0, 0)}), (0.44, {}),
              (0.64, {})],
        lock: [(0, {}), (0.2, {"turn": (-35, 0, 0)}), (0.34, {"turn": (25, 0, 0)}), (0.48, {"turn": (-10, 0, 0)}),
               (0.64, {})],
    })
    moves.clip("Open", {
        body: [(0, {}), (0.16, {"size": (1.12, 1.12, 0.8)}), (0.3, {"at": (0, 0, 0.1), "size": (0.92, 0.92, 1.16)}),
               (0.44, {"size": (1.06, 1.06, 0.94)}), (0.6, {}), (0.9, {})],
        lid: [(0, {}), (0.16, {"turn": (4, 0, 0)}), (0.3, {"turn": (-124, 0, 0)}), (0.44, {"turn": (-100, 0, 0)}),
              (0.6, {"turn": (-113, 0, 0)}), (0.9, {"turn": (-110, 0, 0)})],
        light: [(0, {}), (0.2, {}), (0.38, {"scale": 1.25, "turn": (0, 0, 8)}), (0.55, {"scale": 0.94, "turn": (0, 0, -5)}),
                (0.9, {"scale": 1})],
        lock: [(0, {}), (0.16, {}), (0.3, {"at": (0, -0.22, 0.22), "turn": (-70, 0, 40), "size": 0.9}),
               (0.5, {"at": (0, -0.42, -0.15), "turn": (-140, 0, 80), "size": rig.GONE}), (0.9, {"size": rig.GONE})],
    })
    return holder


def common_look():
    wood = c.picture("ChestGrain", 64, grain, tint=0xC98A52)
    gems = [c.material("Ruby", 0xFF3B5C, roughness=0.1, emission=0.3), c.material("Sapphire", 0x3D7DFF, roughness=0.1,
                                                                                 emission=0.3),
            c.material("Emerald", 0x2FE08A, roughness=0.1, emission=0.3)]
    m = {
        "shell": c.material("Wood", 0xB8733F, roughness=0.75, picture=wood),
        "inside": c.material("DarkWood", 0x4A2A18, roughness=0.9),
        "band": c.material("Iron", 0x4E5466, roughness=0.35),
        "trim": c.material("Brass", 0xF0B43A, roughness=0.3),
        "gold": c.material("Coins", 0xFFC83A, roughness=0.2, emission=0.15),
        "gems": gems,
        "hole": c.material("Keyhole", 0x241A14, roughness=0.8),
        "light": c.material("Light", 0xFFE27A, alpha=0.4, emission=0.6),
        "spark": c.material("Sparkle", 0xFFFFFF, emission=0.8),
    }

    def lock(m):
        return padlock(m["trim"], m["hole"], (0, -DEPTH / 2 - 0.045, HEIGHT - 0.02))

    return {"materials": m, "seed": 4, "lock": lock, "extras": lambda m: [], "lid_extras": lambda m: []}


def best_look():
    gems = [c.material("Ruby", 0xFF3B5C, roughness=0.08, emission=0.45),
            c.material("Sapphire", 0x3D7DFF, roughness=0.08, emission=0.45),
            c.material("Emerald", 0x2FE08A, roughness=0.08, emission=0.45)]
    m = {
        "shell": c.material("Velvet", 0x7A3FD8, roughness=0.7),
        "inside": c.material("Lining", 0xB0203C, roughness=0.9),
        "band": c.material("Gold", 0xFFC23A, roughness=0.18, emission=0.1),
        "trim": c.material("Gold", 0xFFC23A),
        "gold": c.material("Coins", 0xFFD24A, roughness=0.15, emission=0.25),
        "gems": gems,
        "hole": c.material("Keyhole", 0x2A1238, roughness=0.8),
        "light": c.material("Light", 0xFFE890, alpha=0.5, emission=0.9),
        "spark": c.material("Sparkle", 0xFFFFFF, emission=1),
    }

    def extras(m):
        """Gold rails along the edges, studs, gems set in the front and paws to stand on."""
        parts = []
        for z in (0.03, HEIGHT - 0.025):
            for y in (-1, 1):
                parts.append(c.box("Rail", (WIDTH + 0.02, 0.04, 0.05), m["band"],
                                   location=(0, y * (DEPTH / 2 + 0.005), z), bevel=0.015))
            for x in (-1, 1):
                parts.append(c.box("Rail", (0.04, DEPTH + 0.02, 0.05), m["band"],
                                   location=(x * (WIDTH / 2 + 0.005), 0, z), bevel=0.015))
        for x in (-0.15, 0.15):
            parts.append(c.sphere("Stud", 0.025, m["band"], location=(x * 2.55, -DEPTH / 2 - 0.02, HEIGHT / 2),
                                  detail=1))
        parts.append(c.sphere("FrontGem", 0.045, m["gems"][0], location=(0, -DEPTH / 2 - 0.03, HEIGHT - 0.09),
                              scale=(1, 0.6, 1), detail=1, smooth=False))
        for x, gem in ((-0.15, 1), (0.15, 2)):
            parts.append(c.sphere("SideGem", 0.035, m["gems"][gem], location=(x, -DEPTH / 2 - 0.02, HEIGHT * 0.42),
                                  scale=(1, 0.6, 1), detail=1, smooth=False))
        for x in (-1, 1):
            for y in (-1, 1):
                parts.append(c.sphere("Paw", 0.06, m["band"], location=(x * (WIDTH / 2 - 0.06), y * (DEPTH / 2 - 0.06),
                                                                        0.02), scale=(1, 1, 0.7), detail=2))
        return parts

    def lid_extras(m):
        star = c.prism("Emblem", c.star_outline(5, 0.12, 0.05), 0.03, m["band"], location=(0, -RADIUS * 0.72, RADIUS * 0.72),
                       rotation=(45, 0, 0))
        gem = c.sphere("EmblemGem", 0.035, m["gems"][1], location=(0, -RADIUS * 0.74, RADIUS * 0.74), detail=1,
                       smooth=False)
        top = [c.sphere("Knob", 0.03, m["band"], location=(x, 0, RADIUS + 0.01), detail=1) for x in (-0.3, 0, 0.3)]
        return [star, gem] + top

    def lock(m):
        """A heart-shaped gold lock with a ruby."""
        parts = [c.prism("Lock", [(0, -0.17), (0.1, -0.08), (0.1, -0.02), (0.05, 0.0), (0, -0.03), (-0.05, 0.0),
                                  (-0.1, -0.02), (-0.1, -0.08)], 0.05, m["band"]),
                 c.sphere("LockGem", 0.03, m["gems"][0], location=(0, -0.03, -0.07), detail=1, smooth=False)]
        lock = c.join("Lock", parts)
        lock.location = (0, -DEPTH / 2 - 0.04, HEIGHT - 0.01)
        return lock

    return {"materials": m, "seed": 9, "lock": lock, "extras": extras, "lid_extras": lid_extras}


def key(gold, jewel, spark, light):
    """An old key lying face up, tipped a little towards the camera, which looks down on the board: a round
    bow with a jewel, the shaft and its bit, and sparkles round it. The "Key" node stands at its middle;
    "Spin" rocks, bobs and spins within it."""
    parts = [c.torus("Bow", 0.17, 0.05, gold, location=(0, 0, 0.24), rotation=(90, 0, 0), sides=28, rings=10),
             c.sphere("Jewel", 0.08, jewel, location=(0, 0, 0.24), scale=(1, 0.55, 1), detail=2, smooth=False),
             c.cylinder("Collar", 0.062, 0.07, gold, location=(0, 0, 0.04), sides=16, bevel=0.01),
             c.cylinder("Shaft", 0.045, 0.5, gold, location=(0, 0, -0.2), sides=12),
             c.box("Bit", (0.19, 0.07, 0.08), gold, location=(0.085, 0, -0.39), bevel=0.014),
             c.box("Tooth", (0.08, 0.07, 0.08), gold, location=(0.13, 0, -0.3), bevel=0.014),
             c.sphere("Tip", 0.04, gold, location=(0, 0, -0.46), detail=1)]
    shape = c.join("Spin", parts)
    lying = Matrix.Rotation(math.radians(40), 4, "Z") @ Matrix.Rotation(math.radians(-65), 4, "X")
    shape.data.transform(lying)
    sparkles = []
    for x, y, z, size in ((-0.38, 0.12, 0.16, 0.08), (0.34, -0.2, 0.12, 0.065), (0.12, 0.4, 0.22, 0.055)):
        sparkle = c.prism("Sparkle", c.star_outline(4, size, size * 0.28), 0.015, spark)
        sparkle.data.transform(Matrix.Rotation(math.radians(-65), 4, "X"))
        sparkle.location = (x, y, z)
        sparkles.append(sparkle)
    sparkles = c.join("Sparkles", sparkles)
    # A pool of light under it, see-through, so on a node of its own.
    halo = c.cylinder("Halo", 0.42, 0.01, light, location=(0, 0, -0.22), sides=32)
    c.settle(halo, (0, 0, -0.22))
    holder = c.empty("Key")
    c.parent(shape, holder)
    c.parent(halo, holder)
    c.parent(sparkles, shape)
    moves = rig.Rig([shape, sparkles, halo])
    moves.clip("KeyIdle", {
        shape: [(0, {"at": (0, 0, 0.06), "turn": (4, 0, 10)}), (1.0, {"at": (0, 0, -0.06), "turn": (-4, 0, -10)}),
                (2.0, {"at": (0, 0, 0.06), "turn": (4, 0, 10)})],
        sparkles: [(0, {"size": 1.15}), (0.5, {"size": 0.6}), (1.0, {"size": 1.15}), (1.5, {"size": 0.6}),
                   (2.0, {"size": 1.15})],
        halo: [(0, {"size": 1.05}), (1.0, {"size": 0.88}), (2.0, {"size": 1.05})],
    })
    moves.clip("Collect", {
        shape: [(0, {}), (0.1, {"size": (1.2, 1.2, 0.8)}), (0.32, {"at": (0, 0, 0.9), "turn": (0, 0, 360), "size": 1.35}),
                (0.5, {"at": (0, 0, 1.25), "turn": (0, 0, 640), "size": 0.9}),
                (0.62, {"at": (0, 0, 1.4), "turn": (0, 0, 720), "size": rig.GONE})],
        sparkles: [(0, {}), (0.32, {"size": 2.2}), (0.62, {"size": 3})],
        halo: [(0, {}), (0.25, {"size": 1.6}), (0.45, {"size": rig.GONE}), (0.62, {"size": rig.GONE})],
    })
    return holder


def make_chest(name, look):
    c.reset()
    chest(look())
    c.export("ChestRoom/" + name)


def make_key():
    c.reset()
    gold = c.material("KeyGold", 0xFFC83A, roughness=0.2, emission=0.2)
    jewel = c.material("KeyJewel", 0x35C8FF, roughness=0.05, emission=0.4)
    spark = c.material("KeySparkle", 0xFFFFFF, emission=1)
    light = c.material("KeyLight", 0xFFD860, alpha=0.35, emission=0.6)
    holder = key(gold, jewel, spark, light)
    c.export("ChestRoom/Key")
    # The room's row of keys: each a picture of the key, lit when it can open a chest and dim once spent.
    for name in ("Sparkles", "Halo"):
        bpy.data.objects[name].hide_render = True
    studio.icon([holder], os.path.join(c.MODELS, "ChestRoom", "KeyOn.png"), size=160, elevation=65, azimuth=0,
                fill=0.92)
    dim = c.material("KeySpent", 0x6C7196, roughness=0.6)
    shape = bpy.data.objects["Spin"]
    shape.data.materials.clear()
    shape.data.materials.append(dim)
    for polygon in shape.data.polygons:
        polygon.material_index = 0
    studio.icon([holder], os.path.join(c.MODELS, "ChestRoom", "KeyOff.png"), size=160, elevation=65, azimuth=0,
                fill=0.92)


STEP_DEPTH, STEP_RISE, COLUMN = 1.25, 0.55, 1.3


def spot(row, column):
    """Where chest `column` of step `row` stands: three steps of three, the front one lowest."""
    return ((column - 1) * COLUMN, row * STEP_DEPTH, 0.28 + row * STEP_RISE)


def make_room():
    """The hall: a stage of three carpeted steps for nine chests before a golden arch and a burst of light,
    red curtains, piles of coins, gems and candles."""
    c.reset()
    stone = c.material("HallStone", 0x4A3A80, roughness=0.8)
    floor = c.material("HallFloor", 0x34265A, roughness=0.6)
    wall = c.material("HallWall", 0x2A2050, roughness=0.9)
    velvet = c.material("Curtain", 0xC8283E, roughness=0.85)
    velvet_dark = c.material("CurtainFold", 0x94182C, roughness=0.85)
    carpet = c.material("Carpet", 0xD8324A, roughness=0.9)
    gold = c.material("HallGold", 0xFFC23A, roughness=0.22, emission=0.12)
    coins = c.material("HallCoins", 0xFFD04A, roughness=0.2, emission=0.2)
    # The burst of light behind the stage fades from gold in its middle to the wall's purple.
    bands = [(1.3, 0xFFE3A0, 0xFFD37E, 0.35), (2.4, 0xE9B98C, 0xD9A57E, 0.25), (3.6, 0xB088D6, 0x9C76C8, 0.15),
             (5.0, 0x7A58BE, 0x6848AE, 0.1), (7.0, 0x5A40A6, 0x4C3596, 0.05)]
    rays = [[c.material("Burst%d" % i, light, roughness=0.9, emission=glow),
             c.material("BurstDeep%d" % i, deep, roughness=0.9, emission=glow)]
            for i, (_, light, deep, glow) in enumerate(bands)]
    flame = c.material("Flame", 0xFFB43A, emission=1.2)
    wax = c.material("Wax", 0xFFF2DC, roughness=0.6)
    gems = [c.material("HallRuby", 0xFF3B5C, roughness=0.08, emission=0.4),
            c.material("HallSapphire", 0x3D7DFF, roughness=0.08, emission=0.4),
            c.material("HallEmerald", 0x2FE08A, roughness=0.08, emission=0.4)]

    back = 3 * STEP_DEPTH + 0.6
    parts = [c.box("Backdrop", (16, 16, 0.2), floor, location=(0, 2, -0.1))]
    # Tiles of the floor, two shades.
    for x in range(-6, 7):
        for y in range(-5, 7):
            if (x + y) % 2 == 0:
                parts.append(c.box("Tile", (0.96, 0.96, 0.02), stone, location=(x, y, 0.005)))
    parts.append(c.box("Wall", (16, 0.3, 10), wall, location=(0, back + 0.4, 5)))
    centre = (0, back + 0.2, 2.3)
    for i in range(24):
        a0, a1 = i * math.tau / 24, (i + 1) * math.tau / 24
        inner = 0
        for band, (outer, _, _, _) in enumerate(bands):
            corners = [(r * math.cos(a), 0, r * math.sin(a)) for r, a in ((inner, a0), (outer, a0), (outer, a1), (inner, a1))]
            parts.append(c.from_points("Ray", corners, [(0, 1, 2, 3)], rays[band][i % 2], location=centre))
            inner = outer
    parts.append(c.torus("Arch", 2.75, 0.14, gold, location=(0, back - 0.05, 2.3), rotation=(90, 0, 0), sides=48, rings=12))
    for x in (-2.75, 2.75):
        parts.append(c.cylinder("Pillar", 0.22, 2.3, gold, location=(x, back - 0.05, 1.15), sides=16))
        parts.append(c.box("Plinth", (0.62, 0.62, 0.3), stone, location=(x, back - 0.05, 0.15), bevel=0.05))
    # Curtains drawn aside, in folds, and a scalloped valance along the top.
    for side in (-1, 1):
        folds = []
        for i in range(7):
            x = side * (3.3 + i * 0.26)
            folds.append(c.cylinder("Fold", 0.17, 7.2, velvet if i % 2 == 0 else velvet_dark,
                                    location=(x, back - 0.3 - 0.05 * (i % 2), 3.6), sides=10, scale=(1, 0.7, 1)))
        parts += folds
        parts.append(c.torus("Tie", 0.5, 0.06, gold, location=(side * 3.75, back - 0.5, 2.0), rotation=(0, 90, 0),
                             scale=(1, 1.4, 1)))
    for i in range(13):
        x = -6 + i
        parts.append(c.sphere("Valance", 0.55, velvet, location=(x, back - 0.45, 6.6), scale=(1, 0.45, 0.6), detail=2))
    parts.append(c.box("Pelmet", (14, 0.3, 0.3), gold, location=(0, back - 0.5, 7.0)))
    c.join("Backdrop", parts)

    steps = []
    for row in range(3):
        _, y, z = spot(row, 1)
        front = y - STEP_DEPTH / 2
        # Each step reaches back to the wall, under the steps above it.
        steps.append(c.box("Stage", (4.6 - row * 0.2, back - front, z), stone, location=(0, (front + back) / 2, z / 2),
                           bevel=0.04))
        steps.append(c.box("Carpet", (4.2 - row * 0.2, STEP_DEPTH - 0.16, 0.03), carpet, location=(0, y, z + 0.01)))
        steps.append(c.box("Trim", (4.62 - row * 0.2, 0.08, 0.06), gold, location=(0, front + 0.02, z), bevel=0.02))
    stage = c.join("Stage", steps)
    for row in range(3):
        for column in range(3):
            c.parent(c.empty("Spot%d" % (row * 3 + column), spot(row, column)), stage)

    generator = random.Random(5)
    pile = []
    for side in (-1, 1):
        # A heap of coins beside the front step, spilling towards the player.
        base_x = side * 2.65
        for i in range(70):
            radius = generator.uniform(0, 0.75)
            angle = generator.uniform(0, math.tau)
            x, y = base_x + radius * math.cos(angle), -0.2 + radius * math.sin(angle) * 0.8
            z = 0.02 + max(0.0, 0.5 * (1 - radius / 0.75)) * generator.uniform(0.7, 1)
            pile.append(c.cylinder("Coin", 0.09, 0.025, coins, location=(x, y, z), sides=12,
                                   rotation=(generator.uniform(-30, 30), generator.uniform(-30, 30), 0)))
        for i in range(4):
            pile.append(c.sphere("Gem", 0.12, gems[(i + (side > 0)) % 3], location=(base_x + generator.uniform(-0.5, 0.5),
                                                                                   -0.25 + generator.uniform(-0.3, 0.3),
                                                                                   0.18), scale=(1, 1, 0.75), detail=1,
                                 smooth=False))
        # Candles on a stand by the pillars.
        stand_x = side * 2.75
        pile.append(c.cylinder("Stand", 0.3, 0.12, gold, location=(stand_x, back - 0.05, 2.36), sides=16))
        for dx in (-0.16, 0, 0.16):
            height = 0.34 if dx == 0 else 0.24
            pile.append(c.cylinder("Candle", 0.05, height, wax, location=(stand_x + dx, back - 0.05, 2.42 + height / 2)))
            pile.append(c.sphere("Flame", 0.045, flame, location=(stand_x + dx, back - 0.05, 2.48 + height),
                                 scale=(1, 1, 1.8), detail=1))
    # A few coins strewn on the floor in front.
    for _ in range(14):
        pile.append(c.cylinder("Coin", 0.09, 0.025, coins, location=(generator.uniform(-2.4, 2.4), generator.uniform(-1.8, -0.9),
                                                                      0.02), sides=12))
    c.join("Treasure", pile)

    c.camera("Camera", (0, -10.5, 10.1), (0, 1.3, 0.9), 40)
    c.export("ChestRoom/Room", cameras=True)
    return back


make_chest("ChestCommon", common_look)
make_chest("ChestBest", best_look)
make_key()
make_room()
