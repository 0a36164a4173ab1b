"""The cube shooter's tower: the floating island it is built on, the wooden frame of each storey, the
launcher that throws the cubes and the flag that marks the next checkpoint.

Units are the game's: a storey is 5 high, its blocks are cubes of 1 in rows 1 apart, at x from -2 to 2
about the storey's origin, which is where the game stands the storey (its rows are at heights 0 to 4). In
Blender that is x across and z up; the tower's front faces the camera (-y).

Top nodes: "Base" (under the first storey: its top is where that storey's lowest blocks stand), "Storey"
(the frame round one storey, its origin the storey's), "Launcher" (a pad; its origin is the middle of the
cube that waits on it; clip "Shoot"), "Checkpoint" (its origin on the tower's axis at the checkpoint's
height, a sign on the right post; "Text" marks where its words go, facing the camera; clip "Reach"),
"Launch" (where the launcher stands, with the first storey at the origin) and "Camera" (how the first
storey is framed).
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402
import rig  # noqa: E402

HALF = 2.5  # blocks reach from -2.5 to 2.5
POST = 2.85
BOTTOM = -0.5


def storey(wood, dark, bolt):
    """Two posts, a rail along the front at the top and braces across the back, seen through the gaps."""
    parts = []
    for x in (-POST, POST):
        parts.append(c.box("Post", (0.3, 0.36, 5.0), wood, location=(x, 0, BOTTOM + 2.5), bevel=0.04))
        for z in (BOTTOM + 0.3, BOTTOM + 2.5, BOTTOM + 4.7):
            parts.append(c.cylinder("Bolt", 0.05, 0.04, bolt, location=(x, -0.19, z), rotation=(90, 0, 0), sides=10))
    parts.append(c.box("Rail", (2 * POST + 0.3, 0.14, 0.16), wood, location=(0, -0.62, BOTTOM + 5.0), bevel=0.03))
    parts.append(c.box("Ledge", (2 * POST + 0.3, 0.14, 0.16), wood, location=(0, 0.62, BOTTOM + 5.0), bevel=0.03))
    for x in (-POST, POST):
        parts.append(c.box("Joist", (0.24, 1.38, 0.16), wood, location=(x, 0, BOTTOM + 5.0), bevel=0.03))
    length = math.hypot(2 * POST, 5.0)
    tilt = math.degrees(math.atan2(5.0, 2 * POST))
    for sign in (-1, 1):
        parts.append(c.box("Brace", (length, 0.07, 0.1), dark, location=(0, 0.66, BOTTOM + 2.5),
                           rotation=(0, sign * tilt, 0), bevel=0.02))
    return c.join("Storey", parts)


def base(grass, soil, rock, stone, bark, leaves, petals, heart):
    """A grassy island floating in the sky, a stone footing for the tower in its middle."""
    top = BOTTOM - 0.2
    parts = [c.cylinder("Base", 5.2, 0.4, grass, location=(0, 0.4, top - 0.2), sides=40, bevel=0.12, scale=(1, 0.62, 1))]
    clod = c.cylinder("Clod", 1.2, 3.0, soil, location=(0, 0.4, top - 1.9), radius_top=5.0, sides=20, smooth=False,
                      scale=(1, 0.62, 1))
    c.jitter(clod, 0.12, seed=3)
    parts.append(clod)
    parts.append(c.box("Footing", (2 * POST + 0.8, 1.8, 0.4), stone, location=(0, 0, BOTTOM - 0.2), bevel=0.06))
    for i, x in enumerate((-2.4, -1.2, 0, 1.2, 2.4)):
        parts.append(c.box("Slab", (1.1, 0.5, 0.08), rock if i % 2 else stone, location=(x, -1.15, top + 0.02),
                           bevel=0.03, segments=1, rotation=(0, 0, (i - 2) * 3)))
    generator = random.Random(8)
    for x, y, r in ((-4.1, -0.6, 0.35), (3.9, -0.9, 0.3), (-3.4, 1.4, 0.45), (4.4, 1.0, 0.28), (-1.9, -1.9, 0.22)):
        pebble = c.sphere("Rock", r, rock, location=(x, y, top + r * 0.4), scale=(1.2, 1, 0.7), detail=1, smooth=False)
        c.jitter(pebble, r * 0.15, seed=int(x * 10))
        parts.append(pebble)
    for x, y, height in ((-4.0, 1.2, 1.5), (3.9, 1.5, 1.9), (4.6, 0.2, 1.1)):
        parts.append(c.cylinder("Trunk", 0.12, height, bark, location=(x, y, top + height / 2), radius_top=0.08,
                                 sides=10))
        for dx, dz, r in ((0, 0.1, 0.6), (-0.3, -0.2, 0.42), (0.32, -0.15, 0.45)):
            parts.append(c.sphere("Crown", r, leaves, location=(x + dx, y, top + height + dz), detail=2, smooth=False))
    for _ in range(26):
        angle = generator.uniform(0, math.tau)
        radius = generator.uniform(3.2, 4.8)
        x, y = radius * math.cos(angle), 0.4 + radius * math.sin(angle) * 0.55
        if abs(x) < 3.4 and y < 1.0:
            continue
        # A flower is a few pixels across on a phone: a handful of facets each look as round.
        parts.append(c.cylinder("Stem", 0.015, 0.2, leaves, location=(x, y, top + 0.1), sides=5))
        parts.append(c.uv_sphere("Flower", 0.07, petals[generator.randrange(len(petals))], location=(x, y, top + 0.22),
                                 scale=(1, 1, 0.6), rings=4, segments=8))
        parts.append(c.uv_sphere("Heart", 0.03, heart, location=(x, y - 0.02, top + 0.25), rings=3, segments=6))
    return c.join("Base", parts)


def launcher(body, white, dark, gold, arrow):
    """A round launch pad seen from behind the player: the cube waits on its sprung plate, and arrows on
    the pad point to the tower. The origin is the waiting cube's middle."""
    seat = -0.5
    parts = [c.cylinder("Launcher", 1.0, 0.34, white, location=(0, 0, seat - 0.42), sides=40, bevel=0.08),
             c.torus("Rim", 1.0, 0.08, body, location=(0, 0, seat - 0.27), sides=40, rings=10),
             c.cylinder("Well", 0.72, 0.05, dark, location=(0, 0, seat - 0.24), sides=32)]
    for i in range(3):
        angle = math.radians(90 + (i - 1) * 40)
        x, y = 0.86 * math.cos(angle), 0.86 * math.sin(angle)
        chevron = c.prism("Arrow", [(-0.12, -0.06), (0, 0.08), (0.12, -0.06), (0.12, 0.02), (0, 0.16), (-0.12, 0.02)],
                          0.03, arrow, rotation=(90, 0, math.degrees(angle) - 90), location=(x, y, seat - 0.232))
        parts.append(chevron)
    # A spring of three coils under the plate, which hides most of them.
    parts += [c.torus("Coil", 0.34, 0.045, gold, location=(0, 0, seat - 0.2 + 0.07 * i), sides=16, rings=6)
              for i in range(3)]
    holder = c.join("Launcher", parts)
    plate = c.join("Plate", [c.cylinder("Plate", 0.62, 0.1, body, location=(0, 0, seat - 0.05), sides=32, bevel=0.03),
                             c.torus("PlateRing", 0.5, 0.025, gold, location=(0, 0, seat), sides=32, rings=8)])
    c.settle(plate, (0, 0, seat))
    c.parent(plate, holder)
    moves = rig.Rig([plate])
    moves.clip("Shoot", {plate: [(0, {}), (0.05, {"at": (0, 0, -0.12), "size": (1.06, 1.06, 0.8)}),
                                 (0.11, {"at": (0, 0, 0.08)}), (0.2, {})]})
    return holder


def checkpoint(pole_paint, cloth, board, gold, dash):
    """A dashed line across the front of the tower, and a sign for the words hung on the right post below
    a pennant."""
    parts = [c.box("Dash", (0.42, 0.05, 0.08), dash, location=(-2.75 + i * 0.55, -0.75, 0)) for i in range(11)]
    parts.append(c.cylinder("Pole", 0.06, 1.5, pole_paint, location=(POST, -0.3, 1.0), sides=12))
    parts.append(c.sphere("Knob", 0.09, gold, location=(POST, -0.3, 1.78), detail=2))
    parts.append(c.box("Sign", (1.3, 0.1, 0.52), board, location=(POST - 0.55, -0.84, 0.5), bevel=0.05))
    parts.append(c.box("SignFrame", (1.42, 0.06, 0.64), gold, location=(POST - 0.55, -0.79, 0.5), bevel=0.04))
    marker = c.join("Checkpoint", parts)
    flag = c.prism("Flag", [(0, 0), (0.0, -0.42), (-0.75, -0.18)], 0.03, cloth)
    c.settle(flag, (0, 0, 0))
    flag.location = (POST - 0.04, -0.3, 1.7)
    c.parent(flag, marker)
    words = c.empty("Text", (POST - 0.55, -0.9, 0.5))
    c.parent(words, marker)
    moves = rig.Rig([flag])
    moves.clip("Reach", {flag: [(0, {"at": (0, 0, -1.0), "size": (0.3, 1, 0.3)}), (0.25, {"at": (0, 0, 0.06), "size": 1.1}),
                                (0.4, {"turn": (0, 0, 12)}), (0.55, {"turn": (0, 0, -8)}), (0.7, {"turn": (0, 0, 4)}),
                                (0.85, {})]})
    return marker


c.reset()
wood = c.material("Scaffold", 0xE3A868, roughness=0.75)
dark_wood = c.material("Brace", 0xB98150, roughness=0.8)
bolt = c.material("Bolt", 0x5B6178, roughness=0.35)
storey(wood, dark_wood, bolt)
base(c.material("Grass", 0x7ACB4A, roughness=0.8), c.material("Soil", 0x8A5A3B, roughness=0.9),
     c.material("Rock", 0xA6ABC2, roughness=0.8), c.material("Footing", 0xC9CCDD, roughness=0.7),
     c.material("Bark", 0x7A4B32, roughness=0.8), c.material("Leaves", 0x4DAE4B, roughness=0.7),
     [c.material("Petal", 0xFFFFFF, roughness=0.6), c.material("PinkPetal", 0xFF8FB8, roughness=0.6),
      c.material("YellowPetal", 0xFFD84A, roughness=0.6)],
     c.material("FlowerHeart", 0xFFC93C, roughness=0.5))
launcher(c.material("Pad", 0xFF6B5E, roughness=0.35), c.material("PadWhite", 0xF4F5FB, roughness=0.4),
         c.material("PadWell", 0x3A3F66, roughness=0.8), c.material("Spring", 0xFFC23A, roughness=0.25),
         c.material("PadArrow", 0xFFE066, roughness=0.5, emission=0.5))
checkpoint(c.material("Pole", 0xF4F5FB, roughness=0.4), c.material("Pennant", 0xFF4F6A, roughness=0.7),
           c.material("Sign", 0x3D4C9A, roughness=0.6), c.material("SignGold", 0xFFC23A, roughness=0.25),
           c.material("Dash", 0xFFFFFF, roughness=0.5, emission=0.4))
c.empty("Launch", (0, -4.2, -1.1))
c.camera("Camera", (0, -15.5, 3.2), (0, 0, 2.0), 50)
c.export("CubeShooter/Tower", cameras=True)
