#!/usr/bin/env python3
"""Checks the quest reward table content/csvSheet/ChickenQuestReward.csv.

The table must be plain comma-separated text with LF line ends: a header holding the columns
"Index" and "Reward", then one row per quest of the chain (0 to 48), in order. A reward is one
letter and a whole amount: d crystals, m gold (at most 2147483647), or f/e/l/p for 14 days of
the frying, employee, like or price buff (the quest popup labels them "...Buff14").

Prints every problem found and exits with status 1 if there is any. Standard library only.

Usage: scripts/check-quest-rewards.py [--content DIR]   (default: the repository's content/)
"""

import argparse
import os
import re
import sys
from pathlib import Path

QUEST_COUNT = 49
INT32_MAX = 2147483647
BUFF_DAYS = 14
REWARD_RE = re.compile(r"([dmfelp])([0-9]+)")


def check(path):
    problems = []
    try:
        raw = path.read_bytes()
    except OSError as e:
        return [f"{path}: cannot be read ({e})"], []
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        return [f"{path}: not UTF-8 ({e})"], []
    if "\r" in text:
        problems.append(f"{path}: holds CR characters; lines must end in LF only")
    if not text.endswith("\n"):
        problems.append(f"{path}: the last line must end in LF")
    lines = text.replace("\r", "").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        return problems + [f"{path}: empty"], []

    header = lines[0].split(",")
    missing = [col for col in ("Index", "Reward") if col not in header]
    if missing:
        return problems + [f"{path}: the header {lines[0]!r} has no column {col!r}" for col in missing], []
    idx_col, rew_col = header.index("Index"), header.index("Reward")

    rewards = []
    for n, line in enumerate(lines[1:], start=2):
        where = f"{path}:{n}"
        if '"' in line or "\\" in line:
            problems.append(f"{where}: quotes and backslashes are not allowed: {line!r}")
        cells = line.split(",")
        if len(cells) != len(header):
            problems.append(f"{where}: {len(cells)} cells, the header has {len(header)}: {line!r}")
            continue
        if cells[0] == "":
            problems.append(f"{where}: the first cell is empty, so the game would skip the row")
            continue
        expected = len(rewards)
        if cells[idx_col] != str(expected):
            problems.append(f"{where}: Index is {cells[idx_col]!r}, expected {expected}")
        reward = cells[rew_col]
        m = REWARD_RE.fullmatch(reward)
        if not m:
            problems.append(f"{where}: the reward {reward!r} is not a letter of d/m/f/e/l/p and a whole amount")
        else:
            letter, amount = m.group(1), int(m.group(2))
            if amount <= 0:
                problems.append(f"{where}: the reward {reward!r} grants nothing")
            elif letter in "dm" and amount > INT32_MAX:
                problems.append(f"{where}: the reward {reward!r} is above {INT32_MAX}")
            elif letter in "felp" and amount != BUFF_DAYS:
                problems.append(f"{where}: a buff reward must be {BUFF_DAYS} days, found {reward!r}")
        rewards.append(reward)

    if len(rewards) != QUEST_COUNT:
        problems.append(f"{path}: {len(rewards)} reward rows, the quest chain has {QUEST_COUNT}")
    return problems, rewards


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default = Path(os.environ.get("FRYSHOP_CONTENT_DIR", Path(__file__).resolve().parent.parent / "content"))
    parser.add_argument("--content", type=Path, default=default, help="the content folder")
    args = parser.parse_args()

    problems, rewards = check(args.content / "csvSheet" / "ChickenQuestReward.csv")
    for p in problems:
        print(p)
    if problems:
        print(f"check-quest-rewards: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    crystals = sum(int(r[1:]) for r in rewards if r[0] == "d")
    gold = sum(int(r[1:]) for r in rewards if r[0] == "m")
    buffs = sum(1 for r in rewards if r[0] in "felp")
    print(f"check-quest-rewards: {len(rewards)} rewards: {crystals} crystals, {gold} gold, {buffs} buffs: OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
