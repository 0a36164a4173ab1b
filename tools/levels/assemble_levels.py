#!/usr/bin/env python3
"""Lists the generated boards in assets/GameSettings.json, after `hueslide-levels generate` has made them.

    hueslide-levels generate tools/levels/recipes/levels.json assets/Levels
    tools/levels/assemble_levels.py

A batch's boards are found in assets/Levels by their names: its prefix and a number from its first on,
numbered from the easiest.

The designed list keeps its hand-made levels (the first KEPT_DESIGNED) and goes on with the recipe's
batches in order: a "designed" batch makes levels of two boards, easiest first, and a "designedBoss" batch a
boss level of one. A batch with "at" puts its first level at that level number instead (1 is the first),
in place of the levels there: so a generated boss can stand among the hand-made lessons.
"pools" batches fill the random pools, three boards each, spread so that every pool holds
an easier and a harder board; "bossPool" batches fill the pool of boss boards. A "pack" batch makes the
levels of the level pack named by its "pack", "boardsPerLevel" boards each (3 unless told), and a
"packBoss" batch that pack's boss; a pack that a batch makes has all its levels made so. Only the
"levelsSettings" block and the level lists of those packs are rewritten; everything else stays as it is.
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SETTINGS = ROOT / "assets" / "GameSettings.json"
LEVELS = ROOT / "assets" / "Levels"
RECIPE = ROOT / "tools" / "levels" / "recipes" / "levels.json"
KEPT_DESIGNED = 11


def names_line(names):
    return "[" + ", ".join(json.dumps(n) for n in names) + "]"


def level_lines(levels, indent):
    lines = []
    for i, level in enumerate(levels):
        boss = ', "isBoss": true' if level.get("isBoss") else ""
        comma = "," if i + 1 < len(levels) else ""
        lines.append(f'{indent}{{"listLevels": {names_line(level["listLevels"])}{boss}}}{comma}')
    return lines


def boards_of(batch):
    """The batch's board names, by number."""
    pattern = re.compile(re.escape(batch["prefix"]) + r"(\d+)(_ICE)?(_CD)?")
    found = {}
    for file in LEVELS.glob("*.json"):
        match = pattern.fullmatch(file.stem)
        if match and batch["first"] <= int(match.group(1)) < batch["first"] + batch["count"]:
            found[int(match.group(1))] = file.stem
    return [found[number] for number in sorted(found)]


def main():
    recipe = json.loads(RECIPE.read_text())["batches"]
    settings = json.loads(SETTINGS.read_text())
    designed = settings["levelsSettings"]["Control"]["superLevelsData"][:KEPT_DESIGNED]
    pools, bosses = [], []
    packs = {}
    for batch in recipe:
        names = boards_of(batch)
        if len(names) < batch["count"]:
            sys.exit(f"batch {batch['prefix']}{batch['first']}: {len(names)} of {batch['count']} boards")
        use = batch["use"]
        if use in ("designed", "designedBoss"):
            if use == "designed":
                levels = [{"listLevels": names[i:i + 2]} for i in range(0, len(names), 2)]
            else:
                levels = [{"listLevels": [name], "isBoss": True} for name in names]
            at = batch.get("at", len(designed) + 1) - 1
            if not 0 <= at <= len(designed):
                sys.exit(f"batch {batch['prefix']}{batch['first']}: at {at + 1} leaves a gap in the designed list")
            designed[at:at + len(levels)] = levels
        elif use == "pools":
            per = batch["boardsPerPool"]
            count = len(names) // per
            pools += [{"listLevels": names[p::count][:per]} for p in range(count)]
        elif use == "bossPool":
            bosses += names
        elif use == "pack":
            per = batch.get("boardsPerLevel", 3)
            packs.setdefault(batch["pack"], []).extend(
                {"listLevels": names[i:i + per]} for i in range(0, len(names), per))
        elif use == "packBoss":
            packs.setdefault(batch["pack"], []).extend({"listLevels": [name], "isBoss": True} for name in names)
        else:
            sys.exit(f"batch {batch['prefix']}{batch['first']}: unknown use {use!r}")

    lines = ['  "levelsSettings": {', '    "Control": {', '      "superLevelsData": [']
    lines += level_lines(designed, "        ")
    lines += ["      ],", '      "levelsPoolString": [']
    for i, pool in enumerate(pools):
        comma = "," if i + 1 < len(pools) else ""
        lines.append(f'        {{"listLevels": {names_line(pool["listLevels"])}}}{comma}')
    lines += ["      ],", '      "bigLevelsPoolString": {', f'        "listLevels": {names_line(bosses)}', "      }",
              "    }", "  },"]

    text = SETTINGS.read_text().split("\n")
    start = text.index('  "levelsSettings": {')
    end = next(i for i in range(start + 1, len(text)) if text[i].startswith('  "') and not text[i].startswith('   '))
    text = text[:start] + lines + text[end:]
    for pack, levels in packs.items():
        named = text.index(f'      "ID": {json.dumps(pack)},')
        first = next(i for i in range(named, len(text)) if text[i] == '      "listSuperLevels": [') + 1
        last = text.index("      ]", first)
        text[first:last] = level_lines(levels, "        ")
    SETTINGS.write_text("\n".join(text))
    print(f"{len(designed)} designed levels, {len(pools)} pools, {len(bosses)} boss boards, "
          f"{len(packs)} pack(s) made anew")


if __name__ == "__main__":
    if len(sys.argv) != 1:
        sys.exit(__doc__)
    main()
