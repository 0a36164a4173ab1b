"""The haunted night: a gravestone and a bare tree beyond the board, grinning pumpkins and candles on it,
ghosts and a bubbling cauldron at its corners; all but the candles turn to look at you."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402
import preview  # noqa: E402

c.reset()
stone = c.material("Stone", 0x9A9DB4, roughness=0.9)
moss = c.material("Moss", 0x5B7F4A, roughness=0.9)
ink = c.material("Ink", 0x23254A, roughness=0.5)
bark = c.material("Bark", 0x4B3A52, roughness=0.9)
pumpkin = c.material("Pumpkin", 0xFF8A1F, roughness=0.5)
stem = c.material("Stem", 0x5E8A3A, roughness=0.7)
glow = c.material("Glow", 0xFFD25A, roughness=0.3, emission=1.6)
wax = c.material("Wax", 0xFFF1D6, roughness=0.5)
sheet = c.material("Sheet", 0xF6F4FF, roughness=0.6, emission=0.25)
pot = c.material("Pot", 0x2E2F3E, roughness=0.4)
brew = c.material("Brew", 0x7DFF6A, roughness=0.2, emission=1.0)


def gravestone():
    """Its cross is carved on the -y side, which turns to the camera."""
    outline = [(-0.42, 0), (0.42, 0), (0.42, 0.8)]
    outline += [(0.42 * math.cos(math.radians(a)), 0.8 + 0.42 * math.sin(math.radians(a))) for a in range(15, 180, 15)]
    outline += [(-0.42, 0.8)]
    parts = [c.prism("Gravestone", outline, 0.18, stone, location=(0, 0, 0.1))]
    parts.append(c.box("Upright", (0.09, 0.03, 0.5), ink, location=(0, -0.095, 0.85)))
    parts.append(c.box("Crossbar", (0.32, 0.03, 0.09), ink, location=(0, -0.095, 0.95)))
    parts.append(c.sphere("Mound", 0.55, moss, location=(0, 0, 0.05), scale=(1, 0.7, 0.25), detail=2))
    return c.join("Gravestone", parts)


def bare_tree():
    parts = [c.sphere("Mound", 0.55, moss, location=(0, 0, 0.05), scale=(1, 0.7, 0.25), detail=2)]
    parts.append(c.cylinder("Trunk", 0.14, 1.2, bark, location=(0, 0, 0.65), radius_top=0.07, sides=8, smooth=False))
    for height, turn, length, lift in ((0.8, 1, 0.6, 45), (1.0, -1, 0.55, 50), (1.2, 1, 0.4, 60), (1.25, -1, 0.35, 35)):
        angle = math.radians(lift)
        parts.append(c.cylinder("Branch", 0.045, length, bark,
                                location=(turn * math.sin(angle) * length / 2, 0, height + math.cos(angle) * length / 2),
                                rotation=(0, turn * lift, 0), radius_top=0.015, sides=6, smooth=False))
    parts.append(c.sphere("Owl", 0.1, glow, location=(0.26, -0.05, 1.13), scale=(1, 0.6, 1.2), detail=1))
    return c.join("BareTree", parts)


def jack_o_lantern():
    """Its face looks along -y, which turns to the camera."""
    parts = [c.sphere("Pumpkin", 0.24, pumpkin, location=(0, 0, 0.3), scale=(1.15, 1, 0.85), detail=3)]
    for lobe in range(6):
        angle = lobe * math.tau / 6
        parts.append(c.sphere("Lobe", 0.15, pumpkin, location=(0.14 * math.cos(angle), 0.12 * math.sin(angle), 0.3),
                              scale=(1, 1, 1.3), detail=2))
    parts.append(c.cylinder("Stem", 0.04, 0.12, stem, location=(0, 0, 0.54), rotation=(0, 12, 0), sides=6, smooth=False))
    for x in (-0.1, 0.1):
        parts.append(c.prism("Eye", [(-0.05, 0), (0.05, 0), (0, 0.07)], 0.06, glow, location=(x, -0.25, 0.34)))
    parts.append(c.prism("Grin", [(-0.13, 0.03), (-0.06, -0.01), (0, 0.02), (0.06, -0.01), (0.13, 0.03), (0.07, -0.06), (-0.07, -0.06)],
                         0.06, glow, location=(0, -0.25, 0.22)))
    return c.join("Pumpkin", parts)


def candles():
    parts = []
    for x, y, height in ((-0.12, -0.06, 0.3), (0.13, -0.02, 0.22), (0.0, 0.14, 0.38)):
        parts.append(c.cylinder("Candle", 0.055, height, wax, location=(x, y, 0.1 + height / 2), sides=12))
        parts.append(c.uv_sphere("Flame", 0.035, glow, location=(x, y, 0.1 + height + 0.05), scale=(1, 1, 1.8), rings=6, segments=10))
    parts.append(c.cylinder("Drip", 0.2, 0.03, wax, location=(0, 0.02, 0.115), sides=16))
    return c.join("Candles", parts)


def ghost():
    """A sheet with a face on its -y side, floating; it turns to the camera."""
    head = c.uv_sphere("Ghost", 0.2, sheet, location=(0, 0, 0.55), rings=10, segments=20)
    body = c.cylinder("Sheet", 0.24, 0.32, sheet, location=(0, 0, 0.39), radius_top=0.2, sides=20)
    parts = [head, body]
    for hem in range(6):
        angle = hem * math.tau / 6
        parts.append(c.sphere("Hem", 0.08, sheet, location=(0.2 * math.cos(angle), 0.2 * math.sin(angle), 0.24), detail=1))
    parts += [c.uv_sphere("Eye", 0.035, ink, location=(x, -0.18, 0.6), scale=(1, 0.5, 1.5), rings=6, segments=10) for x in (-0.07, 0.07)]
    parts.append(c.uv_sphere("Mouth", 0.04, ink, location=(0, -0.2, 0.5), scale=(1, 0.5, 1.3), rings=6, segments=10))
    return c.join("Ghost", parts)


def cauldron():
    parts = [c.uv_sphere("Cauldron", 0.26, pot, location=(0, 0, 0.34), scale=(1, 1, 0.85), rings=10, segments=20)]
    parts.append(c.torus("Rim", 0.2, 0.035, pot, location=(0, 0, 0.52)))
    parts.append(c.cylinder("Brew", 0.19, 0.03, brew, location=(0, 0, 0.52), sides=20))
    for x, y, r in ((0.06, 0.04, 0.05), (-0.07, -0.03, 0.035), (0.0, -0.09, 0.03)):
        parts.append(c.sphere("Bubble", r, brew, location=(x, y, 0.55), detail=1))
    for turn in (0, 120, 240):
        angle = math.radians(turn)
        parts.append(c.cylinder("Leg", 0.03, 0.12, pot, location=(0.16 * math.cos(angle), 0.16 * math.sin(angle), 0.13), sides=6))
    return c.join("Cauldron", parts)


corners = [c.grow(ghost(), 1.2), c.grow(cauldron(), 1.15)]
on_board = [c.grow(jack_o_lantern(), 1.2), c.grow(candles(), 1.2)]
off_board = [c.grow(gravestone(), 0.95, 0), c.grow(bare_tree(), 0.9, 0)]
c.export("BoardSkins/Spooky")
preview.render("Spooky", corners, on_board, off_board, facing=("off", "on", "corner"))
