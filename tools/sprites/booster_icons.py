#!/usr/bin/env python3
"""Writes the pictures of the colour-change booster, one for every colour that a board can show.

The colours are read from the zone and boss palettes of the main scene, so that a new palette gets its
pictures by running this again: tools/sprites/booster_icons.py. The other booster pictures are drawn by hand.
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENE = ROOT / "game/scenes/MainScene.cpp"
SPRITES = ROOT / "assets/Sprites"
# The colour change's picture for a colour without one of its own.
FALLBACK = "FFD418"

# A drop of paint with a light on its left and two splashes at its foot.
DROP = """<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320" viewBox="0 0 100 100">
  <ellipse cx="50" cy="88" rx="30" ry="6" fill="#1c1e45" fill-opacity=".18"/>
  <path d="M50 8C61 27 77 41 77 61A27 27 0 0 1 23 61C23 41 39 27 50 8Z" fill="#{dark}"/>
  <path d="M50 12C60 29 73 42 73 61A23 23 0 0 1 27 61C27 42 40 29 50 12Z" fill="#{color}"/>
  <path d="M38 50C35 58 37 66 43 71" fill="none" stroke="#fff" stroke-opacity=".75" stroke-width="6" stroke-linecap="round"/>
  <ellipse cx="61" cy="70" rx="4" ry="2.5" transform="rotate(-40 61 70)" fill="#fff" fill-opacity=".35"/>
  <circle cx="15" cy="80" r="5" fill="#{color}" stroke="#{dark}" stroke-width="2"/>
  <circle cx="86" cy="76" r="4" fill="#{color}" stroke="#{dark}" stroke-width="2"/>
</svg>
"""


def palette_colors(source):
    """Every 0xRRGGBB of the zone palettes and the boss palette, in order, once each."""
    colors = []
    for name in ("kZonePalettes", "kBossPalette"):
        block = re.search(name + r"[^=]*=\s*(\{.*?\});", source, re.S)
        if not block:
            raise SystemExit(f"{SCENE}: no {name}")
        for hex_digits in re.findall(r"0x([0-9A-Fa-f]{6})", block.group(1)):
            if hex_digits.upper() not in colors:
                colors.append(hex_digits.upper())
    return colors


def darker(hex_digits, factor=0.72):
    channels = [int(hex_digits[i:i + 2], 16) for i in (0, 2, 4)]
    return "".join(f"{round(c * factor):02X}" for c in channels)


def main():
    colors = palette_colors(SCENE.read_text())
    for hex_digits in colors + [FALLBACK]:
        picture = DROP.format(color=hex_digits, dark=darker(hex_digits))
        (SPRITES / f"booster_color_{hex_digits}.svg").write_text(picture)
    print(f"{len(colors) + 1} pictures in {SPRITES}")


if __name__ == "__main__":
    main()
