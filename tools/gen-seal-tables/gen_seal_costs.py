#!/usr/bin/env python3
"""Writes assets/home/SealCosts.csv: the making cost of every seal whose cost the
catalogue does not fix itself, one line per entry "row,pigment,amount" (pigment 0 blue,
1 red, 2 yellow, 3 orange, 4 green, 5 light blue, 6 white, 7 purple, 8 rare), each row's
entries in ascending pigment order. Deterministic (fixed seed): running it again gives
the same file. The rules it keeps are checked again by the catalogue's tests:
- interiors have 1 to 4 entries (75, 183, 75 and 40 rows over the whole table), amounts
  1 to 90, totals 3 to 100, and each room's sheets lean on the room's colours;
- the rare pigment is in every row of the rare sheets 21 to 26 and in no other;
- wallpapers and floors have 1 to 4 entries (6, 29, 27, 32 rows) and cost 10, three of
  them 11; the start-up wallpaper and floor are free.
"""
import pathlib
import random

from seal_rows import rows

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "home" / "SealCosts.csv"
SEED = 20261227
RARE = 8

# Rows whose cost the catalogue fixes: their entry counts.
FIXED = {0: 1, 1: 1, 2: 2, 8: 1, 12: 1, 14: 1, 96: 4, 107: 2, 118: 1, 239: 4, 284: 4, 296: 2, 373: 0, 421: 0, 468: 2}
INTERIOR_COUNTS = {1: 75, 2: 183, 3: 75, 4: 40}
PAPER_COUNTS = {1: 6, 2: 29, 3: 27, 4: 32}
ELEVEN = {376, 380, 458}  # Flo_00_03, Flo_00_07, Wal_04_05
LEAN = {"Bed": [0], "Kit": [1], "Boy": [2, 0], "Lan": [3], "Liv": [4, 3], "Bat": [6, 5], "Stu": [6, 7, 1], "Lad": [7, 5]}


def counts_left(kind_rows, totals):
    left = dict(totals)
    for r in kind_rows:
        if r in FIXED and FIXED[r]:
            left[FIXED[r]] -= 1
    return left


def shuffled_counts(rng, left):
    out = [k for k, n in left.items() for _ in range(n)]
    rng.shuffle(out)
    return out


def split(rng, total, parts, first_share=None):
    """total split into parts positive amounts; the first takes about first_share of it."""
    if parts == 1:
        return [total]
    if first_share:
        head = max(1, min(total - (parts - 1), round(total * first_share)))
        return [head] + split(rng, total - head, parts - 1)
    cuts = sorted(rng.sample(range(1, total), parts - 1))
    return [b - a for a, b in zip([0] + cuts, cuts + [total])]


def interior_cost(rng, stem, k):
    room = stem[:3]
    if room == "Rar":
        others = rng.sample(range(8), k - 1)
        rare = rng.randint(3, 50)
        rest = split(rng, rng.randint(k - 1, 30), k - 1) if k > 1 else []
        return dict(zip(others + [RARE], rest + [rare]))
    lean = LEAN[room]
    first = rng.choice(lean)
    pool = [p for p in range(8) if p != first]
    # A second lean colour is likely where the room has one.
    picks = []
    for _ in range(k - 1):
        more = [p for p in lean if p in pool]
        p = rng.choice(more) if more and rng.random() < 0.5 else rng.choice(pool)
        pool.remove(p)
        picks.append(p)
    total = rng.randint(3, 90) if k == 1 else rng.randint(max(10, 2 * k), 100)
    amounts = split(rng, total, k, first_share=0.6)
    return dict(zip([first] + picks, amounts))


def paper_cost(rng, row, k):
    total = 11 if row in ELEVEN else 10
    pigments = rng.sample(range(8), k)
    return dict(zip(pigments, split(rng, total, k)))


def main():
    rng = random.Random(SEED)
    table = rows()
    interiors = [r for r, _, _, _, kind in table if kind == "Itr"]
    papers = [r for r, _, _, _, kind in table if kind != "Itr"]
    itr_counts = shuffled_counts(rng, counts_left(interiors, INTERIOR_COUNTS))
    paper_counts = shuffled_counts(rng, counts_left(papers, PAPER_COUNTS))
    lines = []
    for row, _sheet, stem, _item, kind in table:
        if row in FIXED:
            continue
        if kind == "Itr":
            cost = interior_cost(rng, stem, itr_counts.pop())
        else:
            cost = paper_cost(rng, row, paper_counts.pop())
        assert all(1 <= a <= 90 for a in cost.values())
        for pigment in sorted(cost):
            lines.append(f"{row},{pigment},{cost[pigment]}")
    assert not itr_counts and not paper_counts
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text("row,pigment,amount\n" + "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
