"""Candyland: a lollipop and a candy cane beyond the board, turned to look at you; gumdrops and doughnuts
on it, cupcakes and wrapped sweets at its corners."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402
import preview  # noqa: E402

c.reset()
white = c.material("Sugar", 0xFFFFFF, roughness=0.3)
pink = c.material("Pink", 0xFF6FAE, roughness=0.25)
red = c.material("Red", 0xF0324A, roughness=0.25)
mint = c.material("Mint", 0x5BE0B3, roughness=0.35)
lemon = c.material("Lemon", 0xFFD84A, roughness=0.35)
grape = c.material("Grape", 0xA56BF0, roughness=0.35)
dough = c.material("Dough", 0xD9954E, roughness=0.7)
icing = c.material("Icing", 0xFF9DCB, roughness=0.3)
liner = c.material("Liner", 0x6FC8FF, roughness=0.6)
cream = c.material("Cream", 0xFFF1F6, roughness=0.5)
cocoa = c.material("Cocoa", 0x7A4A33, roughness=0.6)
sprinkles = [white, lemon, mint, grape]


def lollipop():
    """Its swirl faces -y, the way a piece turned to the camera shows itself."""
    parts = [c.cylinder("Stick", 0.05, 1.3, white, location=(0, 0, 0.65), sides=10)]
    parts.append(c.cylinder("Disc", 0.62, 0.16, pink, location=(0, 0, 1.45), rotation=(90, 0, 0), sides=40))
    for ring, surface in zip((0.5, 0.36, 0.22), (white, white, white)):
        parts.append(c.torus("Swirl", ring, 0.045, surface, location=(0, -0.07, 1.45), rotation=(90, 0, 0), scale=(1, 1, 0.6), sides=40))
    parts.append(c.torus("Bow", 0.12, 0.04, mint, location=(0, -0.02, 0.8), rotation=(90, 0, 50), scale=(1, 1.5, 1)))
    parts.append(c.torus("Bow", 0.12, 0.04, mint, location=(0, -0.02, 0.8), rotation=(90, 0, -50), scale=(1, 1.5, 1)))
    return c.join("Lollipop", parts)


def candy_cane():
    parts = []
    radius = 0.1
    for step in range(10):
        parts.append(c.cylinder("Cane", radius, 0.14, red if step % 2 else white, location=(0, 0, 0.07 + step * 0.14), sides=16))
    for step in range(9):
        angle = math.radians(step * 20)
        parts.append(c.cylinder("Hook", radius, 0.15, white if step % 2 else red,
                                location=(0.3 - 0.3 * math.cos(angle), 0, 1.4 + 0.3 * math.sin(angle)),
                                rotation=(0, -math.degrees(angle), 0), sides=16))
    return c.join("CandyCane", parts)


def gumdrops():
    parts = []
    for (x, y), surface in zip(((-0.14, -0.1), (0.15, -0.06), (0.0, 0.15)), (mint, lemon, grape)):
        parts.append(c.cylinder("Gumdrop", 0.14, 0.22, surface, location=(x, y, 0.21), radius_top=0.07, sides=16, bevel=0.05))
    return c.join("Gumdrops", parts)


def doughnut():
    parts = [c.torus("Doughnut", 0.19, 0.1, dough, location=(0, 0, 0.2), scale=(1, 1, 0.8), sides=28, rings=12)]
    parts.append(c.torus("Icing", 0.19, 0.09, icing, location=(0, 0, 0.235), scale=(1, 1, 0.7), sides=28, rings=12))
    generator = random.Random(5)
    for _ in range(16):
        angle = generator.uniform(0, math.tau)
        reach = generator.uniform(0.12, 0.26)
        parts.append(c.box("Sprinkle", (0.05, 0.015, 0.015), generator.choice(sprinkles),
                           location=(reach * math.cos(angle), reach * math.sin(angle), 0.31), rotation=(0, 0, generator.uniform(0, 180))))
    return c.join("Doughnut", parts)


def cupcake():
    cup = c.cylinder("Cupcake", 0.16, 0.24, liner, location=(0, 0, 0.22), radius_top=0.21, sides=14, smooth=False)
    parts = [cup]
    for level, (z, r) in enumerate(((0.37, 0.2), (0.46, 0.15), (0.54, 0.09))):
        parts.append(c.torus("Frosting", r, 0.07 - level * 0.012, cream, location=(0, 0, z), sides=24, rings=10))
    parts.append(c.sphere("Cherry", 0.07, red, location=(0, 0, 0.64), detail=2))
    parts.append(c.cylinder("Stalk", 0.01, 0.12, cocoa, location=(0.03, 0, 0.72), rotation=(0, 20, 0), sides=5))
    return c.join("Cupcake", parts)


def wrapped():
    sweet = c.uv_sphere("Wrapped", 0.17, grape, location=(0, 0, 0.26), scale=(1.2, 1, 0.9))
    parts = [sweet]
    for side in (-1, 1):
        parts.append(c.cylinder("Frill", 0.04, 0.14, lemon, location=(side * 0.27, 0, 0.26), rotation=(0, side * 90, 0),
                                radius_top=0.14, sides=10, smooth=False))
    parts.append(c.torus("Stripe", 0.165, 0.018, white, location=(0, 0, 0.26), rotation=(0, 90, 0), scale=(1, 1, 1)))
    return c.join("Wrapped", parts)


corners = [c.grow(cupcake(), 1.2), c.grow(wrapped(), 1.35)]
on_board = [c.grow(gumdrops(), 1.2), c.grow(doughnut(), 1.25)]
off_board = [c.grow(lollipop(), 0.9, 0), c.grow(candy_cane(), 0.9, 0)]
c.export("BoardSkins/Candy")
preview.render("Candy", corners, on_board, off_board, facing=("off",))
