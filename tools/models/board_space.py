"""Outer space: a rocket and a ringed planet beyond the board, turned to look at you; crystals and a meteor
on it, and at its corners glowing stars and moons that turn to you too."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402
import preview  # noqa: E402

c.reset()
hull = c.material("Hull", 0xF2F4FA, roughness=0.35)
red = c.material("Red", 0xF04A5A, roughness=0.35)
glass = c.material("Glass", 0x4FC3FF, roughness=0.05, emission=0.3)
flame = c.material("Flame", 0xFFB13B, roughness=0.3, emission=1.4)
rock = c.material("Rock", 0x8E8CA8, roughness=0.95)
crater = c.material("Crater", 0x6A6884, roughness=0.95)
planet = c.material("Planet", 0xFF9A4A, roughness=0.6)
ring = c.material("Ring", 0xFFE3A0, roughness=0.4, emission=0.2)
crystal = c.material("Crystal", 0xC77DFF, roughness=0.1, emission=0.6)
star = c.material("Star", 0xFFD94A, roughness=0.3, emission=0.9)
moon = c.material("Moon", 0xFFF1B8, roughness=0.5, emission=0.5)


def rocket():
    """Its window looks along -y, the way a piece turned to the camera shows itself."""
    parts = [c.cylinder("Rocket", 0.3, 0.9, hull, location=(0, 0, 0.75), sides=24)]
    parts.append(c.cylinder("Nose", 0.3, 0.5, red, location=(0, 0, 1.45), radius_top=0.02, sides=24))
    parts.append(c.cylinder("Skirt", 0.24, 0.16, red, location=(0, 0, 0.24), radius_top=0.3, sides=24))
    parts.append(c.cylinder("Flame", 0.17, 0.34, flame, location=(0, 0, -0.03), radius_top=0.0, rotation=(180, 0, 0), sides=12))
    parts.append(c.cylinder("Window", 0.14, 0.06, glass, location=(0, -0.29, 0.95), rotation=(90, 0, 0), sides=20))
    parts.append(c.torus("Frame", 0.14, 0.03, red, location=(0, -0.3, 0.95), rotation=(90, 0, 0)))
    for turn in (0, 120, 240):
        fin = c.prism("Fin", [(0, 0), (0.3, -0.1), (0.3, 0.15), (0, 0.45)], 0.05, red, location=(0, 0, 0.2))
        fin.rotation_euler = (0, 0, math.radians(turn - 90))
        fin.location = (0.26 * math.cos(math.radians(turn - 90)), 0.26 * math.sin(math.radians(turn - 90)), 0.2)
        parts.append(fin)
    return c.join("Rocket", parts)


def ringed_planet():
    parts = [c.sphere("RingedPlanet", 0.5, planet, location=(0, 0, 1.1), detail=3)]
    for z, r in ((1.3, 0.43), (0.95, 0.47)):
        parts.append(c.torus("Band", r, 0.03, ring, location=(0, 0, z), sides=40, rings=6))
    parts.append(c.torus("Ring", 0.8, 0.09, ring, location=(0, 0, 1.1), rotation=(72, 0, 18), scale=(1, 1, 0.15), sides=48))
    return c.join("RingedPlanet", parts)


def crystals():
    parts = []
    for x, y, lean, height, r in ((0, 0, 0, 0.5, 0.1), (0.14, 0.08, 28, 0.34, 0.07), (-0.14, 0.02, -25, 0.4, 0.08)):
        spike = c.cylinder("Crystal", r, height, crystal, location=(x, y, 0.1 + height / 2), rotation=(lean * 0.3, lean, 0), sides=5, smooth=False)
        tip = c.cylinder("Tip", r, r * 1.8, crystal, sides=5, radius_top=0, smooth=False)
        tip.matrix_world = spike.matrix_world @ tip.matrix_world.Translation((0, 0, height / 2 + r * 0.9))
        parts += [spike, tip]
    parts.append(c.sphere("Base", 0.22, rock, location=(0, 0, 0.1), scale=(1, 1, 0.4), detail=1, smooth=False))
    return c.join("Crystals", parts)


def meteor():
    body = c.sphere("Meteor", 0.26, rock, location=(0, 0, 0.3), scale=(1.1, 1, 0.85), detail=2, smooth=False)
    c.jitter(body, 0.03, seed=8)
    parts = [body]
    for x, y in ((0.08, -0.05), (-0.1, 0.08), (0.05, 0.14)):
        parts.append(c.cylinder("Crater", 0.06, 0.03, crater, location=(x, y, c.top_of(body, x, y) - 0.005), sides=10))
    return c.join("Meteor", parts)


def glowing_star():
    """A star standing up, facing -y; it turns to the camera."""
    parts = [c.prism("Star", c.star_outline(5, 0.3, 0.13), 0.12, star, location=(0, 0, 0.45))]
    parts.append(c.cylinder("Post", 0.025, 0.3, star, location=(0, 0, 0.2), sides=6))
    return c.join("Star", parts)


def crescent():
    outline = []
    for step in range(17):
        angle = math.radians(-70 + step * 140 / 16)
        outline.append((-0.27 * math.cos(angle) , 0.27 * math.sin(angle)))
    for step in range(16, -1, -1):
        angle = math.radians(-62 + step * 124 / 16)
        outline.append((-0.24 * math.cos(angle) + 0.14, 0.24 * math.sin(angle)))
    outline.reverse()
    parts = [c.prism("Moon", outline, 0.1, moon, location=(0, 0, 0.45))]
    parts.append(c.cylinder("Post", 0.025, 0.22, moon, location=(-0.2, 0, 0.2), sides=6))
    return c.join("Moon", parts)


corners = [c.grow(glowing_star(), 1.2), c.grow(crescent(), 1.2)]
on_board = [c.grow(crystals(), 1.2), c.grow(meteor(), 1.2)]
off_board = [c.grow(rocket(), 0.9, 0), c.grow(ringed_planet(), 0.9, 0)]
c.export("BoardSkins/Space")
preview.render("Space", corners, on_board, off_board, facing=("off", "corner"))
