"""The garden: trees beyond the board, bushes and daisies at its corners, tulips and toadstools on it."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402
import preview  # noqa: E402

c.reset()
grass = c.material("Grass", 0x7ACB4A, roughness=0.8)
soil = c.material("Soil", 0x8A5A3B, roughness=0.9)
leaves = c.material("Leaves", 0x4DAE4B, roughness=0.7)
dark_leaves = c.material("DarkLeaves", 0x2F8A4E, roughness=0.7)
bark = c.material("Bark", 0x7A4B32, roughness=0.8)
white = c.material("Petal", 0xFFFFFF, roughness=0.6)
sun = c.material("Heart", 0xFFC93C, roughness=0.5)
red = c.material("Red", 0xF0424E, roughness=0.4)
pink = c.material("Pink", 0xFF8FB8, roughness=0.5)
cream = c.material("Cream", 0xFFF4E0, roughness=0.6)
berry = c.material("Berry", 0xE8324A, roughness=0.3)


def oak():
    parts = c.island("Oak", 0.9, grass, soil)
    parts.append(c.cylinder("Trunk", 0.13, 0.9, bark, location=(0, 0, 0.5), radius_top=0.09))
    for x, y, z, r in ((0, 0, 1.25, 0.55), (-0.35, 0.1, 1.05, 0.38), (0.36, -0.08, 1.08, 0.4), (0.05, 0.3, 1.5, 0.35)):
        parts.append(c.sphere("Crown", r, leaves, location=(x, y, z), detail=2, smooth=False))
    return c.join("Oak", parts)


def pine():
    parts = c.island("Pine", 0.8, grass, soil)
    parts.append(c.cylinder("Trunk", 0.1, 0.5, bark, location=(0, 0, 0.3)))
    for z, r in ((0.75, 0.62), (1.15, 0.48), (1.5, 0.33)):
        parts.append(c.cylinder("Tier", r, 0.55, dark_leaves, location=(0, 0, z), radius_top=0.04, sides=10, smooth=False))
    return c.join("Pine", parts)


def bush():
    parts = [c.sphere("Bush", 0.3, leaves, location=(0, 0, 0.32), scale=(1, 1, 0.85), smooth=False)]
    parts += [c.sphere("Lobe", 0.2, leaves, location=(x, y, 0.25), smooth=False) for x, y in ((-0.22, -0.1), (0.2, 0.12), (0.05, -0.22))]
    generator = random.Random(3)
    for _ in range(7):
        angle = generator.uniform(0, math.tau)
        parts.append(c.sphere("Berry", 0.045, berry, location=(0.3 * math.cos(angle), 0.3 * math.sin(angle),
                                                              0.3 + generator.uniform(0, 0.18)), detail=1))
    return c.join("Bush", parts)


def daisies():
    parts = [c.cylinder("Tuft", 0.3, 0.06, grass, location=(0, 0, 0.13), sides=12, bevel=0.02)]
    for x, y, z in ((-0.14, 0.08, 0.24), (0.16, 0.1, 0.3), (0.0, -0.16, 0.27)):
        parts.append(c.cylinder("Stem", 0.015, z, leaves, location=(x, y, 0.1 + z / 2)))
        for petal in range(8):
            angle = petal * math.tau / 8
            parts.append(c.uv_sphere("Petal", 0.06, white, location=(x + 0.075 * math.cos(angle), y + 0.075 * math.sin(angle),
                                                                      0.1 + z), scale=(1.4, 0.7, 0.3), rotation=(0, 0, math.degrees(angle)),
                                     rings=6, segments=10))
        parts.append(c.uv_sphere("Heart", 0.045, sun, location=(x, y, 0.1 + z + 0.01), scale=(1, 1, 0.6), rings=6, segments=10))
    return c.join("Daisies", parts)


def tulips():
    parts = []
    for (x, y, height), petals in zip(((-0.12, 0.05, 0.36), (0.12, 0.12, 0.44), (0.02, -0.14, 0.3)), (red, pink, red)):
        parts.append(c.cylinder("Stem", 0.018, height, leaves, location=(x, y, 0.1 + height / 2)))
        parts.append(c.uv_sphere("Bloom", 0.08, petals, location=(x, y, 0.1 + height + 0.04), scale=(1, 1, 1.3), rings=8, segments=12))
        parts.append(c.cylinder("Crown", 0.085, 0.08, petals, location=(x, y, 0.1 + height + 0.11), radius_top=0.1, sides=6, smooth=False))
        parts.append(c.uv_sphere("Leaf", 0.07, leaves, location=(x + 0.05, y, 0.22), scale=(0.4, 1, 2), rotation=(0, 25, 0),
                                 rings=6, segments=10))
    return c.join("Tulips", parts)


def toadstool():
    parts = [c.cylinder("Toadstool", 0.08, 0.3, cream, location=(0, 0, 0.25), radius_top=0.065)]
    cap = c.uv_sphere("Cap", 0.24, red, location=(0, 0, 0.4), scale=(1, 1, 0.62), rings=10, segments=20)
    parts.append(cap)
    for x, y in ((0, 0), (0.13, 0.05), (-0.11, 0.08), (0.02, -0.14), (-0.08, -0.08), (0.1, -0.1)):
        parts.append(c.uv_sphere("Spot", 0.04, cream, location=(x, y, c.top_of(cap, x, y) - 0.005), scale=(1, 1, 0.4),
                                 rings=6, segments=10))
    small = c.cylinder("Stalk", 0.05, 0.16, cream, location=(0.2, -0.14, 0.18))
    parts += [small, c.uv_sphere("SmallCap", 0.12, red, location=(0.2, -0.14, 0.26), scale=(1, 1, 0.6), rings=8, segments=16)]
    return c.join("Toadstool", parts)


corners = [c.grow(bush(), 1.25), c.grow(daisies(), 1.35)]
on_board = [c.grow(tulips(), 1.4), c.grow(toadstool(), 1.3)]
off_board = [c.grow(oak(), 0.8, 0), c.grow(pine(), 0.8, 0)]
c.export("BoardSkins/Garden")
preview.render("Garden", corners, on_board, off_board, facing=())
