"""The beach: a palm and a parasol on sandbanks beyond the board, starfish and shells on it, a sandcastle and
a bucket at its corners."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402
import preview  # noqa: E402

c.reset()
sand = c.material("Sand", 0xF3D98E, roughness=0.9)
wet_sand = c.material("WetSand", 0xC9A45E, roughness=0.9)
trunk = c.material("Trunk", 0x9A6B45, roughness=0.8)
frond = c.material("Frond", 0x3FB65A, roughness=0.6)
coconut = c.material("Coconut", 0x6B4428, roughness=0.6)
white = c.material("White", 0xFFFFFF, roughness=0.5)
red = c.material("Red", 0xF2545B, roughness=0.5)
blue = c.material("Blue", 0x3EA6F2, roughness=0.4)
yellow = c.material("Yellow", 0xFFD23F, roughness=0.4)
orange = c.material("Starfish", 0xFF8A3D, roughness=0.6)
shell = c.material("Shell", 0xFFC8B4, roughness=0.5)
towel = c.material("Towel", 0x2FD4C0, roughness=0.8)


def palm():
    parts = c.island("Palm", 0.75, sand, wet_sand)
    base = (0.0, 0.0, 0.1)
    for segment in range(6):
        lean = segment * 0.07
        parts.append(c.cylinder("Trunk", 0.11 - segment * 0.008, 0.3, trunk, location=(lean, 0, 0.25 + segment * 0.27),
                                rotation=(0, 8 + segment * 3, 0), radius_top=0.1 - segment * 0.008, sides=8, smooth=False))
    top = (0.42, 0, 1.75)
    for leaf in range(7):
        angle = leaf * math.tau / 7
        reach = 0.45
        parts.append(c.uv_sphere("Frond", 0.5, frond, location=(top[0] + reach * math.cos(angle), top[1] + reach * math.sin(angle), top[2] - 0.12),
                                 scale=(0.95, 0.2, 0.05), rotation=(0, 18, math.degrees(angle)), rings=6, segments=12))
    for dx, dy in ((0.08, 0.05), (-0.06, 0.07), (0.0, -0.09)):
        parts.append(c.sphere("Coconut", 0.08, coconut, location=(top[0] + dx, top[1] + dy, top[2] - 0.12), detail=1))
    del base
    return c.join("Palm", parts)


def parasol():
    parts = c.island("Parasol", 0.8, sand, wet_sand)
    parts.append(c.cylinder("Pole", 0.03, 1.5, white, location=(0, 0, 0.85), sides=8))
    canopy = c.cylinder("Canopy", 0.85, 0.35, red, location=(0, 0, 1.45), radius_top=0.04, sides=16, smooth=False)
    canopy.data.materials.append(white)
    for face in canopy.data.polygons:
        centre = face.center
        if abs(face.normal.z) < 0.95 and int((math.atan2(centre.y, centre.x) + math.pi) / (math.tau / 8)) % 2:
            face.material_index = 1
    parts.append(canopy)
    parts.append(c.box("Towel", (0.45, 0.7, 0.02), towel, location=(0.35, -0.15, 0.11), rotation=(0, 0, 20), smooth=False))
    parts.append(c.sphere("Ball", 0.12, yellow, location=(-0.42, -0.3, 0.22)))
    return c.join("Parasol", parts)


def starfish():
    arms = c.prism("Starfish", c.star_outline(5, 0.36, 0.14), 0.08, orange, location=(0, 0, 0.15), rotation=(90, 0, 0))
    dots = [c.uv_sphere("Dot", 0.025, shell, location=(0.2 * math.cos(math.radians(90 + i * 72)),
                                                       0.2 * math.sin(math.radians(90 + i * 72)), 0.19),
                        scale=(1, 1, 0.5), rings=4, segments=8) for i in range(5)]
    return c.join("Starfish", [arms, *dots, c.uv_sphere("Middle", 0.06, shell, location=(0, 0, 0.19), scale=(1, 1, 0.5))])


def scallop():
    parts = []
    for rib in range(7):
        angle = math.radians(-60 + rib * 20)
        parts.append(c.uv_sphere("Rib", 0.2, shell, location=(0.16 * math.sin(angle), 0.16 * math.cos(angle) - 0.08, 0.13),
                                 scale=(0.28, 1, 0.25), rotation=(0, 0, -math.degrees(angle)), rings=6, segments=12))
    parts.append(c.box("Hinge", (0.14, 0.08, 0.06), shell, location=(0, -0.12, 0.13), bevel=0.02, segments=2))
    return c.join("Shell", parts)


def sandcastle():
    parts = [c.box("Sandcastle", (0.5, 0.5, 0.3), sand, location=(0, 0, 0.25), smooth=False)]
    for x in (-0.22, 0.22):
        for y in (-0.22, 0.22):
            parts.append(c.cylinder("Tower", 0.11, 0.46, sand, location=(x, y, 0.33), sides=10, smooth=False))
            for battlement in range(5):
                angle = battlement * math.tau / 5
                parts.append(c.box("Battlement", (0.05, 0.05, 0.06), sand,
                                   location=(x + 0.09 * math.cos(angle), y + 0.09 * math.sin(angle), 0.59), smooth=False))
    parts.append(c.cylinder("Flagpole", 0.012, 0.3, white, location=(0, 0, 0.55), sides=6))
    parts.append(c.prism("Flag", [(0, 0), (0.16, 0.05), (0, 0.1)], 0.01, red, location=(0, 0, 0.58)))
    return c.join("Sandcastle", parts)


def bucket():
    pail = c.cylinder("Bucket", 0.17, 0.32, blue, location=(0, 0, 0.26), radius_top=0.22, sides=16, smooth=True)
    parts = [pail, c.cylinder("SandInside", 0.2, 0.02, wet_sand, location=(0, 0, 0.41), sides=16)]
    parts.append(c.torus("Handle", 0.2, 0.012, yellow, location=(0, 0, 0.42), rotation=(90, 0, 0), scale=(1, 1, 0.9)))
    parts.append(c.box("Spade", (0.14, 0.2, 0.02), yellow, location=(0.26, -0.18, 0.12), rotation=(0, 0, 30), bevel=0.01, segments=1))
    parts.append(c.cylinder("Shaft", 0.015, 0.28, yellow, location=(0.33, -0.02, 0.13), rotation=(90, 0, 30)))
    return c.join("Bucket", parts)


corners = [c.grow(sandcastle(), 1.1), c.grow(bucket(), 1.2)]
on_board = [c.grow(starfish(), 1.15), c.grow(scallop(), 1.3)]
off_board = [c.grow(palm(), 0.85, 0), c.grow(parasol(), 0.85, 0)]
c.export("BoardSkins/Beach")
preview.render("Beach", corners, on_board, off_board, facing=())
