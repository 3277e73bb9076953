#!/usr/bin/env python3
"""Runs every benchmark binary of a build and prints one table of the cases that
report a ratio to their baseline.

A case with a target sets the user counters `ratio` (case over baseline, measured in
the same run) and `target` (the highest ratio that holds). A case may also set
`figure` and `baseline` (per iteration, in its time unit); without them the figure is
the case's own time and the baseline that time over the ratio. Cases with a ratio but
no target (work the project skips, reported beside the every-key cases) are listed
with "-" as target. A case that also sets `cpu_ratio` (its CPU time over the
baseline's, beside the wall-time ratio) shows it in the "cpu" column.

  bench/summary.py BUILD_DIR [--filter REGEX] [--cold-start]

Exits 0 whatever holds: the table is the result.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

UNIT_TO_SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def run_binary(path, bench_filter):
    with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as f:
        out = f.name
    try:
        cmd = [path, "--benchmark_out=" + out, "--benchmark_out_format=json"]
        if bench_filter:
            cmd.append("--benchmark_filter=" + bench_filter)
        print("== " + path, flush=True)
        proc = subprocess.run(cmd)
        if proc.returncode != 0:
            print("   exited with status %d" % proc.returncode, file=sys.stderr)
        try:
            with open(out) as fh:
                return json.load(fh).get("benchmarks", [])
        except (OSError, ValueError):
            return []
    finally:
        os.unlink(out)


def format_time(seconds):
    for unit in ("s", "ms", "us", "ns"):
        scale = UNIT_TO_SECONDS[unit]
        if seconds >= scale or unit == "ns":
            return "%.3g %s" % (seconds / scale, unit)
    return "-"


def rows_of(binary, benchmarks):
    rows = []
    for b in benchmarks:
        if b.get("run_type") == "aggregate" or "ratio" not in b:
            continue
        scale = UNIT_TO_SECONDS.get(b.get("time_unit", "ns"), 1e-9)
        ratio = float(b["ratio"])
        figure = float(b.get("figure", b.get("real_time", 0.0))) * scale
        if "baseline" in b:
            baseline = float(b["baseline"]) * scale
        else:
            baseline = figure / ratio if ratio > 0 else 0.0
        target = b.get("target")
        rows.append({
            "case": os.path.basename(binary) + "/" + b["name"].replace("/manual_time", ""),
            "figure": figure,
            "baseline": baseline,
            "ratio": ratio,
            "target": None if target is None else float(target),
            "cpu": b.get("cpu_ratio"),
        })
    return rows


def cold_start_rows(build_dir):
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cold_start.py")
    print("== " + script, flush=True)
    proc = subprocess.run([sys.executable, script, build_dir, "--json"], stdout=subprocess.PIPE, text=True)
    if proc.returncode != 0:
        print("   exited with status %d" % proc.returncode, file=sys.stderr)
        return []
    try:
        r = json.loads(proc.stdout.strip().splitlines()[-1])
    except (ValueError, IndexError):
        return []
    return [{"case": "cold_start/wispfell --headless --frames 15", "figure": r["figure"],
             "baseline": r["baseline"], "ratio": r["ratio"], "target": r["target"], "cpu": None}]


def print_table(rows):
    header = ("case", "figure", "baseline", "ratio", "target", "holds", "cpu")
    lines = []
    for r in rows:
        t = r["target"]
        holds = "-" if t is None else ("yes" if r["ratio"] <= t else "no")
        lines.append((r["case"], format_time(r["figure"]), format_time(r["baseline"]),
                      "%.2f" % r["ratio"], "-" if t is None else "%.2f" % t, holds,
                      "-" if r.get("cpu") is None else "%.2f" % float(r["cpu"])))
    widths = [max(len(h), *(len(l[i]) for l in lines)) if lines else len(h) for i, h in enumerate(header)]
    fmt = "  ".join("%-" + str(w) + "s" if i == 0 else "%" + str(w) + "s" for i, w in enumerate(widths))
    print()
    print("Summary")
    print(fmt % header)
    print(fmt % tuple("-" * w for w in widths))
    for l in lines:
        print(fmt % l)
    held = sum(1 for l in lines if l[5] == "yes")
    targeted = sum(1 for l in lines if l[5] != "-")
    print("%d of %d targets hold" % (held, targeted))


def main():
    p = argparse.ArgumentParser()
    p.add_argument("build_dir")
    p.add_argument("--filter", default="")
    p.add_argument("--cold-start", action="store_true", help="also time the cold start")
    a = p.parse_args()
    bench_dir = os.path.join(a.build_dir, "bench")
    binaries = sorted(
        os.path.join(bench_dir, n) for n in os.listdir(bench_dir)
        if n.startswith("bench_") and os.access(os.path.join(bench_dir, n), os.X_OK)
        and os.path.isfile(os.path.join(bench_dir, n)))
    rows = []
    for b in binaries:
        rows += rows_of(b, run_binary(b, a.filter))
    if a.cold_start:
        rows += cold_start_rows(a.build_dir)
    print_table(rows)
    return 0


if __name__ == "__main__":
    sys.exit(main())
