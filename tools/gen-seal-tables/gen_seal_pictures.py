#!/usr/bin/env python3
"""Writes the first version of assets/home/SealPictureSizes.csv: the picture size in
pixels of every seal, "name,width,height" in catalogue row order. One cell of the room's
grid is 25 pixels; a picture counts whole cells only. The sizes follow what each seal is
(a rug is wide and flat, a window tall, a book small) from a fixed seed, and keep what the
rooms need of them (the chest of Bed_01 four cells high and three or four wide, the
lights of Bed_01 and Lad_00 four and five cells high, the shoe box of Lan_01 six wide).
The file is the one place for these sizes: correct it there, by hand, rather than by
running this again.
"""
import pathlib
import random

from seal_rows import name, rows

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "home" / "SealPictureSizes.csv"
SEED = 469
CELL = 25
WALL = (960, 376)   # a wallpaper covers the wall above the floor rows
FLOOR = (960, 200)  # a floor covers the rows the furniture stands on

# Exact sizes in cells (width, height).
FIXED = {
    "Bed_01_Chest": (4, 4), "Bed_01_Light": (3, 4), "Lad_00_Light": (3, 5), "Lan_01_Shose_box": (6, 4),
    "Lan_00_Steps": (6, 14), "Lan_01_Steps": (6, 5), "Stu_02_Bookshelf": (5, 9), "Rar_05_Walk": (8, 14),
}
# Item word -> (width range, height range) in cells; the first word found in the item wins.
SHAPES = [
    ("Rug", (8, 12), (1, 2)), ("Bed", (8, 10), (4, 5)), ("Sofa", (7, 9), (3, 4)), ("Bookshelf", (4, 6), (8, 10)),
    ("Closet", (4, 6), (8, 10)), ("Shelf", (4, 7), (1, 2)), ("Table", (5, 7), (3, 3)), ("Desk", (5, 7), (3, 4)),
    ("Chest", (3, 5), (4, 5)), ("Dresser", (4, 5), (5, 6)), ("Window", (5, 7), (5, 6)), ("Blind", (5, 6), (5, 6)),
    ("Curtain", (6, 8), (4, 5)), ("Light", (2, 4), (3, 4)), ("Fan", (3, 4), (3, 3)), ("Lamp", (2, 3), (3, 5)),
    ("Chair", (2, 3), (3, 4)), ("Stove", (4, 5), (4, 4)), ("Sink", (4, 5), (4, 4)), ("Freezer", (3, 4), (6, 7)),
    ("Bathtub", (7, 9), (3, 4)), ("Shower", (3, 4), (6, 8)), ("Toilet", (3, 3), (4, 4)), ("Wash", (3, 4), (6, 6)),
    ("Wagon", (3, 4), (6, 6)), ("Piano", (6, 8), (5, 6)), ("Fireplace", (5, 6), (5, 6)), ("Slide", (6, 8), (5, 6)),
    ("Toy_box", (4, 5), (3, 3)), ("Box", (3, 4), (2, 3)), ("Clock", (2, 3), (2, 3)), ("Mirror", (3, 4), (4, 5)),
    ("Picture", (3, 4), (3, 4)), ("Picuture", (3, 4), (3, 4)), ("Photo", (2, 3), (2, 3)), ("Map", (4, 5), (3, 3)),
    ("Tree", (3, 4), (6, 8)), ("Easel", (3, 4), (5, 6)), ("Ladder", (3, 3), (7, 8)), ("Stand", (2, 3), (5, 6)),
    ("House", (5, 6), (6, 7)), ("Tunnel", (5, 6), (3, 3)), ("TV", (4, 5), (3, 4)), ("Board", (4, 5), (4, 4)),
    ("Catwolk", (8, 10), (2, 2)), ("Airplane", (3, 4), (2, 3)), ("Helicopter", (3, 4), (2, 3)), ("Plant", (2, 3), (3, 4)),
    ("Garland", (6, 8), (2, 2)), ("Signboard", (3, 4), (2, 3)), ("Guitar", (2, 2), (4, 5)), ("Bicycle", (4, 5), (3, 3)),
    ("Car", (3, 4), (2, 2)), ("Train", (4, 5), (2, 2)), ("Ship", (3, 4), (3, 3)), ("Telescope", (2, 3), (4, 5)),
    ("Cage", (3, 3), (3, 4)), ("Net", (2, 3), (4, 5)), ("Snowman", (2, 3), (3, 4)), ("Umbrella", (2, 2), (3, 4)),
    ("Stepladder", (2, 3), (4, 5)), ("Wall", (3, 4), (3, 4)), ("Steps", (6, 6), (12, 14)),
]
SMALL = ((1, 2), (1, 2))


def cells(rng, stem, item):
    key = f"{stem}_{item}"
    if key in FIXED:
        return FIXED[key]
    for word, w, h in SHAPES:
        if word in item:
            return rng.randint(*w), rng.randint(*h)
    return rng.randint(*SMALL[0]), rng.randint(*SMALL[1])


def main():
    rng = random.Random(SEED)
    lines = ["name,width,height"]
    for _row, _sheet, stem, item, kind in rows():
        if kind == "Wal":
            w, h = WALL
        elif kind == "Flo":
            w, h = FLOOR
        else:
            cw, ch = cells(rng, stem, item)
            # A few pixels over whole cells, as drawn pictures have; they do not count.
            w, h = cw * CELL + rng.randint(0, 12), ch * CELL + rng.randint(0, 12)
        lines.append(f"{name(stem, item)},{w},{h}")
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
