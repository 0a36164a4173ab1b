#!/usr/bin/env python3
"""Writes the swipe missions: assets/SwipeLevels/<name>.json and the list assets/SwipeMissions.json.

Each mission below is authored by hand: the room inside its ring of goals (walls '#' and holes ' ' among
ground '.'), the colours of its four sides, its goal and its three-star count. Its starting cubes are placed
by a seeded draw over the ground, so that changing the fill or the seed is all it takes to try another start.
`hueslide-levels check` then plays every mission from seeded refills and fails one that is not won within
its budget. Run from the repository's root: python3 tools/levels/swipe_missions.py
"""

import json
import os
import random

# How much of a board's capacity a refill adds, and the fill it raises the board to, in percent. The
# capacity counts the ring of goals, so that these keep a small board fuller than a large one.
SHARES = (2, 30)

COLORS = "ABCD"  # Cube1 to Cube4 on the sides and in the goals
CUBE_NAMES = ["Cube1", "Cube2", "Cube3", "Cube4"]


def mission(name, room, sides, goal, n3, fill, seed, ice=0):
    """`room`: rows from the top; `sides`: the colours of the top, left, bottom and right sides;
    `goal`: a total, or a dict of colour to count; `fill`: the share of the room's ground with cubes;
    `ice`: how many of them, next to an inner wall, are in ice."""
    return dict(name=name, room=room, sides=sides, goal=goal, n3=n3, fill=fill, seed=seed, ice=ice)


def open_room(width, height):
    return ["." * width for _ in range(height)]


MISSIONS = [
    mission("S01", open_room(4, 4), "ABCD", 12, 4, 0.5, 1),
    mission("S02", open_room(4, 4), "ABAB", 16, 5, 0.5, 2),
    mission("S03", open_room(5, 5), "ACAC", {"A": 12}, 5, 0.45, 4),
    mission("S04", open_room(6, 6), "BDBD", {"B": 14, "D": 14}, 5, 0.45, 8),
    mission("S05", [".....", ".....", "..#..", ".....", "....."], "ABCD", 18, 6, 0.45, 7),
    mission("S06", open_room(5, 5), "ABCD", 16, 7, 0.45, 3),
    mission("S07", open_room(4, 6), "ABCD", 16, 7, 0.45, 6),
    mission("S08", open_room(6, 4), "ABCD", 18, 7, 0.5, 11),
    mission("S09", open_room(5, 5), "AABB", {"A": 14, "B": 10}, 7, 0.45, 13),
    mission("S10", open_room(5, 7), "CDCD", {"C": 18, "D": 18}, 8, 0.45, 24),
    mission("S11", open_room(6, 6), "ABCD", 24, 9, 0.45, 5),
    mission("S12", open_room(5, 7), "ABCD", 24, 9, 0.45, 9),
    mission("S13", open_room(6, 8), "ABCD", 36, 9, 0.4, 18),
    mission("S14", open_room(7, 7), "ABAB", {"A": 24, "B": 24}, 9, 0.4, 28),
    mission("S15", ["..#..", ".....", "#...#", ".....", "..#.."], "ABAB", {"A": 20}, 10, 0.45, 21, ice=2),
    mission("S16", open_room(7, 7), "ABCD", 35, 11, 0.4, 15),
    mission("S17", open_room(7, 8), "ABCD", {"A": 7, "B": 7, "C": 7, "D": 7}, 11, 0.4, 22),
    mission("S18", [".......", ".......", ".. . ..", ".......", ".. . ..", ".......", "......."], "ABCD", 30, 12,
            0.45, 17),
    mission("S19", open_room(4, 6), "ACBD", {"C": 6, "D": 6}, 13, 0.5, 16),
    mission("S20", ["........", "...##...", "........", "........", "........", "...##...", "........"], "ABCD",
            32, 14, 0.35, 23, ice=3),
    mission("S21", ["......", ".#..#.", "......", "......", ".#..#.", "......"], "ABCD",
            {"A": 5, "B": 5, "C": 5, "D": 5}, 15, 0.45, 10),
    mission("S22", [".......", ".......", "..#.#..", ".......", "..#.#..", ".......", "......."], "ABCA",
            40, 15, 0.4, 19, ice=2),
    mission("S23", open_room(6, 6), "ABCD", 40, 15, 0.45, 20),
    mission("S24", open_room(6, 6), "ABCD", {"B": 14}, 15, 0.45, 26),
    mission("S25", ["......", "......", "..  ..", "..  ..", "......", "......"], "ABCD", 25, 16, 0.45, 12),
    mission("S26", ["......", "..#...", "......", "......", "...#..", "......"], "ABCD", 22, 16, 0.45, 14,
            ice=2),
    mission("S27", open_room(8, 8), "ABCD", 60, 18, 0.4, 30),
    mission("S28", [".......", ".......", ".. ....", ".......", ".... ..", ".......", "......."], "ABCD", 45,
            22, 0.35, 25),
    mission("S29", ["......", "#....#", "......", "..##..", "......", "#....#", "......"], "ABCD",
            {"A": 6, "B": 6, "C": 6, "D": 6}, 26, 0.35, 29, ice=2),
    mission("S30", ["........", "........", "..#..#..", "........", "........", "..#..#..", "........",
                    "........"], "ABCD", 50, 22, 0.35, 27, ice=3),
]


def build(spec, difficulty):
    room = spec["room"]
    inner_w, inner_h = len(room[0]), len(room)
    width, height = inner_w + 4, inner_h + 4
    up, left, down, right = (CUBE_NAMES[COLORS.index(c)] for c in spec["sides"])

    cells = []
    ground = []
    for y in reversed(range(height)):
        for x in range(width):
            cell = {"x": x, "y": y}
            on_rim = x in (0, width - 1) or y in (0, height - 1)
            on_goals = x in (1, width - 2) or y in (1, height - 2)
            if on_rim:
                cell["type"] = "Wall"
            elif on_goals:
                cell["type"] = "Goal"
                vertical = down if y == 1 else up if y == height - 2 else None
                horizontal = left if x == 1 else right if x == width - 2 else None
                if vertical and horizontal:
                    cell.update(goal=vertical, goal2=horizontal, isCorner=True)
                else:
                    cell["goal"] = vertical or horizontal
            else:
                mark = room[height - 3 - y][x - 2]
                cell["type"] = {".": "Ground", "#": "Wall", " ": "Empty"}[mark]
                if mark == ".":
                    ground.append((x, y))
            cells.append(cell)

    draw = random.Random(spec["seed"])
    placed = draw.sample(ground, round(len(ground) * spec["fill"]))
    # Ice only next to an inner wall, where a swipe can crack it.
    walls = {(c["x"], c["y"]) for c in cells
             if c["type"] == "Wall" and 1 < c["x"] < width - 2 and 1 < c["y"] < height - 2}
    steps = ((1, 0), (-1, 0), (0, 1), (0, -1))
    beside_walls = [p for p in placed if any((p[0] + dx, p[1] + dy) in walls for dx, dy in steps)]
    iced = set(draw.sample(beside_walls, min(spec["ice"], len(beside_walls))))
    cubes = []
    for x, y in sorted(placed, key=lambda p: (-p[1], p[0])):
        cube = {"x": x, "y": y, "type": draw.choice(CUBE_NAMES)}
        if (x, y) in iced:
            cube["isIce"] = True
        cubes.append(cube)

    goal = spec["goal"]
    needed = goal if isinstance(goal, dict) else {}
    board = {
        "gridWidth": width,
        "gridHeight": height,
        "nbMoves3Star": spec["n3"],
        "lvlDifficulty": difficulty,
        "tutoDirection": "Up",
        "speedAltMovement": 0.1,
        "amountOfStarCubes": 0,
        "upWallGoal": up,
        "leftWallGoal": left,
        "downWallGoal": down,
        "rightWallGoal": right,
        "cubesToSwipeGoal": 0 if needed else goal,
    }
    for i, color in enumerate(COLORS):
        board[f"cube{i + 1}Needed"] = needed.get(color, 0)
    board.update({
        "newCubesSpawnDuration": 0.2,
        "oneCubeSpawnDuration": 0.15,
        "cubePrefabs": [{"type": name} for name in CUBE_NAMES],
        "cells": cells,
        "cubes": cubes,
    })
    return board


def dumps(value):
    """As the boards are written: one line per field, and one per cell or cube, from the top row down."""
    lines = []
    for key, item in value.items():
        if isinstance(item, list):
            rows = ",\n".join("    " + json.dumps(entry, separators=(", ", ": ")) for entry in item)
            lines.append(f'  "{key}": [\n{rows}\n  ]' if item else f'  "{key}": []')
        else:
            lines.append(f"  {json.dumps(key)}: {json.dumps(item)}")
    return "{\n" + ",\n".join(lines) + "\n}\n"


def write(path, value):
    with open(path, "w", encoding="utf-8") as file:
        file.write(dumps(value))


def main():
    folder = os.path.join("assets", "SwipeLevels")
    os.makedirs(folder, exist_ok=True)
    # The missions come in the order of the moves they take, and rise from easy to hard with it.
    for index, spec in enumerate(MISSIONS):
        difficulty = 1 + index * 9 // (len(MISSIONS) - 1)
        write(os.path.join(folder, spec["name"] + ".json"), build(spec, difficulty))
    names = [spec["name"] for spec in MISSIONS]
    with open(os.path.join("assets", "SwipeMissions.json"), "w", encoding="utf-8") as file:
        file.write('{\n  "percentageOfGridToRespawn": %s,\n  "minPercentageOfGridFilled": %s,\n' % SHARES)
        file.write('  "levels": [\n' + ",\n".join(f'    "{name}"' for name in names) + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
