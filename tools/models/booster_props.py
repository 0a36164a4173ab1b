"""What the boosters throw and drop on the board: the bomb, its fuse burning, and the tin of paint whose
paint takes the colour it changes cubes to.

Both stand at their middle, where the game's tweens turn them. The bomb's clip "Fuse" is one flicker of its
spark, to play again each time it ends. The tin's first child, "Blob", is the paint: its only material is the
colour slot, so the game gives it the cube colour's material.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as c  # noqa: E402
import rig  # noqa: E402


def bomb():
    shell = c.material("BombShell", 0x2D3250, roughness=0.18)
    metal = c.material("BombCap", 0x9AA0BC, roughness=0.3)
    rope = c.material("Fuse", 0xD8B478, roughness=0.9)
    fire = c.material("Spark", 0xFFB030, emission=1.4)
    core = c.material("SparkCore", 0xFFF4C0, emission=1.6)
    parts = [c.uv_sphere("Bomb", 0.4, shell, rings=16, segments=32),
             c.cylinder("Cap", 0.13, 0.12, metal, location=(0.12, 0, 0.37), rotation=(0, 20, 0), sides=16, bevel=0.02),
             c.torus("Ring", 0.13, 0.025, metal, location=(0.145, 0, 0.43), rotation=(0, 20, 0), sides=16, rings=8)]
    # The fuse curls up and over from the cap.
    points = [(0.16, 0, 0.44), (0.2, 0, 0.52), (0.27, 0, 0.57), (0.34, 0, 0.56)]
    for (x0, y0, z0), (x1, y1, z1) in zip(points, points[1:]):
        length = math.dist((x0, y0, z0), (x1, y1, z1))
        tilt = math.degrees(math.atan2(x1 - x0, z1 - z0))
        parts.append(c.cylinder("Fuse", 0.022, length + 0.02, rope, location=((x0 + x1) / 2, 0, (z0 + z1) / 2),
                                rotation=(0, tilt, 0), sides=8))
    body = c.join("Bomb", parts)
    spark = c.join("Spark", [c.prism("Flare", c.star_outline(6, 0.13, 0.045), 0.02, fire, rotation=(0, 0, turn))
                             for turn in (0, 30)]
                   + [c.prism("Flare", c.star_outline(6, 0.13, 0.045), 0.02, fire, rotation=(90, 0, 15))]
                   + [c.sphere("Core", 0.05, core, detail=1)])
    spark.location = points[-1]
    c.parent(spark, body)
    rig.Rig([spark]).clip("Fuse", {spark: [(0, {}), (0.1, {"size": 1.35, "turn": (0, 0, 25)}), (0.2, {"size": 0.75,
                                                                                                     "turn": (0, 0, 10)}),
                                           (0.3, {"size": 1.2, "turn": (0, 0, 40)}), (0.4, {})]})
    c.export("Boosters/Bomb")


def paint():
    tin = c.material("Tin", 0xD4D9EA, roughness=0.28)
    rim = c.material("TinRim", 0x9EA5C0, roughness=0.3)
    label = c.material("TinLabel", 0xFFFFFF, roughness=0.7)
    paint = c.color_slot(roughness=0.15)
    # The paint: filling the tin, heaped and running down its side, in the cube's colour.
    blob = [c.cylinder("Blob", 0.27, 0.04, paint, location=(0, 0, 0.23), sides=24),
            c.uv_sphere("Heap", 0.2, paint, location=(0.02, 0, 0.25), scale=(1.2, 1.1, 0.45), rings=10, segments=20)]
    for angle, length in ((-30, 0.26), (10, 0.16), (45, 0.34), (200, 0.2), (150, 0.12)):
        a = math.radians(angle)
        x, y = 0.3 * math.cos(a), 0.3 * math.sin(a)
        blob.append(c.cylinder("Drip", 0.045, length, paint, location=(x, y, 0.25 - length / 2), sides=10,
                               rotation=(0, 0, angle)))
        blob.append(c.uv_sphere("DripEnd", 0.052, paint, location=(x, y, 0.25 - length), rings=6, segments=10))
    blob = c.join("Blob", blob)
    bucket = c.join("Bucket", [
        c.cylinder("Bucket", 0.28, 0.48, tin, location=(0, 0, -0.02), sides=28, radius_top=0.3),
        c.cylinder("Label", 0.292, 0.2, label, location=(0, 0, -0.04), sides=28, radius_top=0.298),
        c.torus("Rim", 0.295, 0.022, rim, location=(0, 0, 0.22), sides=28, rings=8),
        c.torus("Foot", 0.28, 0.018, rim, location=(0, 0, -0.26), sides=28, rings=8),
        c.torus("Handle", 0.31, 0.014, rim, location=(0, 0, 0.14), rotation=(0, 70, 0), sides=24, rings=6,
                scale=(1, 1, 1)),
    ])
    holder = c.empty("PaintDrop")
    # Children go in the order of their names: "Blob" before "Bucket".
    for part in (blob, bucket):
        c.parent(part, holder)
    c.export("Boosters/Paint")


c.reset()
bomb()
c.reset()
paint()
