"""Winter: a snowman and a snowy pine beyond the board, both turned to look at you; snowballs and ice
crystals on it, presents and snowflakes at its corners."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402
import preview  # noqa: E402

c.reset()
snow = c.material("Snow", 0xF4F8FF, roughness=0.7)
ice = c.material("Ice", 0x9BE3FF, roughness=0.1, emission=0.35)
coal = c.material("Coal", 0x2A2B36, roughness=0.6)
carrot = c.material("Carrot", 0xFF8A2B, roughness=0.5)
scarf = c.material("Scarf", 0xE8414F, roughness=0.7)
needles = c.material("Needles", 0x2D8A5E, roughness=0.7)
bark = c.material("Bark", 0x6B4530, roughness=0.8)
paper = c.material("Wrapping", 0x4C7DF0, roughness=0.5)
ribbon = c.material("Ribbon", 0xFFD23F, roughness=0.4)
frost = c.material("Frost", 0xD8F4FF, roughness=0.2, emission=0.4)


def snowman():
    """Its face looks along -y, the way a piece turned to the camera shows itself."""
    parts = [c.sphere("Drift", 0.55, snow, location=(0, 0, 0.05), scale=(1, 0.8, 0.3), detail=3)]
    for z, r in ((0.45, 0.42), (1.05, 0.32), (1.5, 0.24)):
        parts.append(c.sphere("Ball", r, snow, location=(0, 0, z), detail=3))
    parts += [c.sphere("Eye", 0.04, coal, location=(x, -0.21, 1.57), detail=1) for x in (-0.08, 0.08)]
    parts.append(c.cylinder("Nose", 0.045, 0.22, carrot, location=(0, -0.32, 1.5), rotation=(90, 0, 0), radius_top=0.0, sides=10))
    parts += [c.sphere("Button", 0.04, coal, location=(0, -0.31, z), detail=1) for z in (0.95, 1.1)]
    parts.append(c.torus("Scarf", 0.23, 0.06, scarf, location=(0, 0, 1.3), sides=24, rings=8))
    parts.append(c.box("ScarfEnd", (0.12, 0.05, 0.3), scarf, location=(0.14, -0.22, 1.15), rotation=(0, -10, 0), bevel=0.02, segments=2))
    parts.append(c.cylinder("Brim", 0.27, 0.04, coal, location=(0, 0, 1.7)))
    parts.append(c.cylinder("Hat", 0.18, 0.3, coal, location=(0, 0, 1.86)))
    parts.append(c.cylinder("Band", 0.185, 0.06, scarf, location=(0, 0, 1.76)))
    for side in (-1, 1):
        parts.append(c.cylinder("Arm", 0.02, 0.5, bark, location=(side * 0.5, 0, 1.15), rotation=(0, side * 60, 0), sides=6))
    return c.join("Snowman", parts)


def snowy_pine():
    parts = [c.sphere("Drift", 0.5, snow, location=(0, 0, 0.05), scale=(1, 0.8, 0.3), detail=3)]
    parts.append(c.cylinder("Trunk", 0.1, 0.4, bark, location=(0, 0, 0.28)))
    for z, r in ((0.7, 0.6), (1.1, 0.46), (1.45, 0.32)):
        parts.append(c.cylinder("Tier", r, 0.55, needles, location=(0, 0, z), radius_top=0.04, sides=10, smooth=False))
        parts.append(c.cylinder("Snowcap", r * 0.55, 0.26, snow, location=(0, 0, z + 0.16), radius_top=0.03, sides=10, smooth=False))
    parts.append(c.prism("Star", c.star_outline(5, 0.14, 0.06), 0.05, ribbon, location=(0, 0, 1.82)))
    return c.join("SnowyPine", parts)


def snowballs():
    parts = [c.sphere("Snowball", 0.14, snow, location=(x, y, 0.23), detail=2) for x, y in ((-0.13, -0.08), (0.13, -0.08), (0, 0.14))]
    parts.append(c.sphere("Top", 0.13, snow, location=(0, 0, 0.44), detail=2))
    return c.join("Snowballs", parts)


def crystals():
    parts = []
    for x, y, lean, height, r in ((0, 0, 0, 0.55, 0.1), (0.14, 0.06, 25, 0.38, 0.07), (-0.13, 0.04, -22, 0.42, 0.075),
                                  (0.02, -0.14, 18, 0.3, 0.06)):
        spike = c.cylinder("Crystal", r, height, ice, location=(x, y, 0.1 + height / 2), rotation=(lean * 0.4, lean, 0), sides=6, smooth=False)
        tip = c.cylinder("Tip", r, r * 1.6, ice, location=(0, 0, 0), sides=6, radius_top=0, smooth=False)
        tip.matrix_world = spike.matrix_world @ tip.matrix_world.Translation((0, 0, height / 2 + r * 0.8))
        parts += [spike, tip]
    return c.join("Crystals", parts)


def present():
    parts = [c.box("Present", (0.46, 0.46, 0.4), paper, location=(0, 0, 0.3), bevel=0.02, segments=2)]
    parts.append(c.box("RibbonX", (0.5, 0.09, 0.42), ribbon, location=(0, 0, 0.3)))
    parts.append(c.box("RibbonY", (0.09, 0.5, 0.42), ribbon, location=(0, 0, 0.3)))
    for turn in (40, -40):
        parts.append(c.torus("Bow", 0.08, 0.028, ribbon, location=(0, 0, 0.55), rotation=(90, 0, turn), scale=(1, 1.4, 1)))
    return c.join("Present", parts)


def snowflake():
    parts = [c.cylinder("Snowflake", 0.08, 0.05, frost, location=(0, 0, 0.14), sides=6, smooth=False)]
    for arm in range(6):
        angle = arm * 60
        rad = math.radians(angle)
        parts.append(c.box("Arm", (0.4, 0.05, 0.04), frost, location=(0.2 * math.cos(rad), 0.2 * math.sin(rad), 0.14),
                           rotation=(0, 0, angle), smooth=False))
        for side in (-1, 1):
            parts.append(c.box("Twig", (0.12, 0.035, 0.035), frost,
                               location=(0.28 * math.cos(rad) + 0.04 * math.cos(rad + side * 1.0),
                                         0.28 * math.sin(rad) + 0.04 * math.sin(rad + side * 1.0), 0.14),
                               rotation=(0, 0, angle + side * 50), smooth=False))
    return c.join("Snowflake", parts)


corners = [c.grow(present(), 1.15), c.grow(snowflake(), 1.25)]
on_board = [c.grow(snowballs(), 1.15), c.grow(crystals(), 1.1)]
off_board = [c.grow(snowman(), 0.85, 0), c.grow(snowy_pine(), 0.85, 0)]
c.export("BoardSkins/Winter")
preview.render("Winter", corners, on_board, off_board, facing=("off",))
