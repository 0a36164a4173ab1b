#!/usr/bin/env python3
"""Makes the leaderboard of prepared players: assets/Leaderboard.json and a flag per country it uses.

    python3 tools/leaderboard/make_leaderboard.py [--out ASSETS_FOLDER]

The seed is fixed, so the same list comes out every time. Scores follow a curve from the best (about
10,000) down to a few stars, best first and never increasing, so that a new player climbs a few ranks with
every level.
"""

import argparse
import json
import math
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import flags  # noqa: E402
import names  # noqa: E402

SEED = 20250125
AMOUNT_OF_PEOPLE = 500
SCORE_BEST = 10000
# The score shape from best to last: (share of the list, share of the best score), eased between.
SCORE_PROGRESS_CURVE = [(0, 1.0), (0.04, 0.66), (0.15, 0.33), (0.4, 0.11), (0.7, 0.03), (0.9, 0.009),
                        (1, 0.0006)]
NAME_LIMIT = 16  # the game keeps a typed name to this many characters


def curve(t):
    for (t0, s0), (t1, s1) in zip(SCORE_PROGRESS_CURVE, SCORE_PROGRESS_CURVE[1:]):
        if t <= t1:
            # Eased in log space, so that each stretch keeps its own pace.
            share = (t - t0) / (t1 - t0)
            return math.exp(math.log(s0) + (math.log(s1) - math.log(s0)) * share)
    return SCORE_PROGRESS_CURVE[-1][1]


def scores(rng):
    made, previous = [], None
    for i in range(AMOUNT_OF_PEOPLE):
        score = SCORE_BEST * curve(i / (AMOUNT_OF_PEOPLE - 1)) * rng.uniform(0.985, 1.0)
        score = max(int(round(score)), 1)
        if previous is not None:
            score = min(score, previous)
        made.append(score)
        previous = score
    return made


def is_latin(name):
    return all(ord(c) < 0x250 for c in name)


def user_name(rng, given):
    if not is_latin(given):
        return given if rng.random() < 0.7 else f"{given}{rng.randint(1, 99)}"
    style = rng.random()
    if style < 0.35:
        return given
    if style < 0.55:
        return f"{given}{rng.choice([rng.randint(1, 99), rng.randint(1990, 2012)])}"
    if style < 0.7:
        return f"{given.lower()}_{chr(rng.randint(ord('a'), ord('z')))}"
    if style < 0.8:
        return f"{given}{chr(rng.randint(ord('A'), ord('Z')))}."
    if style < 0.9:
        return f"x{given}x"
    return f"{given.lower()}{rng.randint(100, 999)}"


def players(rng):
    # Some countries are more at home in the list than others, as in any game's.
    weights = {code: 1.0 for code in names.NAMES}
    for code in ("us", "br", "de", "fr", "in", "id", "jp", "gb", "ru", "mx", "tr", "kr"):
        weights[code] = 2.2
    codes = sorted(names.NAMES)
    taken, made = set(), []
    while len(made) < AMOUNT_OF_PEOPLE:
        code = rng.choices(codes, weights=[weights[c] for c in codes])[0]
        name = user_name(rng, rng.choice(names.NAMES[code]))
        if name in taken or len(name) > NAME_LIMIT:
            continue
        taken.add(name)
        made.append((name, code))
    return made


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default = pathlib.Path(__file__).resolve().parents[2] / "assets"
    parser.add_argument("--out", type=pathlib.Path, default=default, help="the assets folder")
    out = parser.parse_args().out

    rng = random.Random(SEED)
    entries = [{"name": name, "flag": code, "score": score}
               for (name, code), score in zip(players(rng), scores(rng))]

    lines = ",\n".join("    " + json.dumps(entry, ensure_ascii=False) for entry in entries)
    text = f'{{\n  "amountOfPeople": {AMOUNT_OF_PEOPLE},\n  "leaderboard": [\n{lines}\n  ]\n}}\n'
    (out / "Leaderboard.json").write_text(text, encoding="utf-8")

    folder = out / "Sprites" / "Flags"
    folder.mkdir(parents=True, exist_ok=True)
    used = sorted({entry["flag"] for entry in entries})
    for stale in folder.glob("*.svg"):
        if stale.stem not in used:
            stale.unlink()
    for code in used:
        (folder / f"{code}.svg").write_text(flags.svg(code), encoding="utf-8")
    print(f"{len(entries)} players from {len(used)} countries, best {entries[0]['score']}, "
          f"last {entries[-1]['score']}")


if __name__ == "__main__":
    main()
