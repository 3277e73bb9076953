#!/usr/bin/env python3
"""Times the game's cold start to its fifteenth headless frame (the start-up's work lands
in the first fifteen) against a bare SDL2 + SDL2_ttf program that opens the same
offscreen renderer and draws one line in the same font, the two alternating over RUNS
runs; prints the medians and their ratio.

  bench/cold_start.py BUILD_DIR [--runs N] [--json]

The game runs with `--headless --frames 15` over a data folder made by one run first,
so every timed run finds an existing store.
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TARGET = 2.5
FRAMES = 15
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


def timed(cmd, env):
    start = time.perf_counter()
    proc = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    elapsed = time.perf_counter() - start
    if proc.returncode != 0:
        raise RuntimeError("%s exited with status %d" % (cmd[0], proc.returncode))
    return elapsed


def main():
    p = argparse.ArgumentParser()
    p.add_argument("build_dir")
    p.add_argument("--runs", type=int, default=15)
    p.add_argument("--json", action="store_true", help="print one JSON line for bench/summary.py")
    a = p.parse_args()
    game = os.path.join(a.build_dir, "app", "wispfell")
    bare = os.path.join(a.build_dir, "bench", "cold_start_first_line")
    font = os.environ.get("WF_FONT", FONT)
    for f in (game, bare, font):
        if not os.path.exists(f):
            print("cold_start: missing " + f, file=sys.stderr)
            return 1
    env = dict(os.environ, WF_FONT=font)
    data = tempfile.mkdtemp(prefix="wf-cold-start-")
    try:
        game_cmd = [game, "--headless", "--frames", str(FRAMES), "--data-dir", data]
        bare_cmd = [bare, font]
        timed(game_cmd, env)  # makes the data folder and its stores
        timed(bare_cmd, env)
        game_t, bare_t = [], []
        for _ in range(max(a.runs, 10)):
            game_t.append(timed(game_cmd, env))
            bare_t.append(timed(bare_cmd, env))
    finally:
        shutil.rmtree(data, ignore_errors=True)
    g, b = statistics.median(game_t), statistics.median(bare_t)
    ratio = g / b if b > 0 else 0.0
    if a.json:
        print(json.dumps({"figure": g, "baseline": b, "ratio": ratio, "target": TARGET}))
    else:
        print("wispfell --headless --frames %d: %.1f ms (median of %d)" % (FRAMES, g * 1e3, len(game_t)))
        print("bare SDL2 + SDL2_ttf first line: %.1f ms" % (b * 1e3))
        print("ratio %.2f (target at most %.1f): %s" % (ratio, TARGET, "holds" if ratio <= TARGET else "missed"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
