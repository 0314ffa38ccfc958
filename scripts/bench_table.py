#!/usr/bin/env python3
"""Prints the table of scripts/bench.sh from Google Benchmark JSON results (medians).

Arguments: result files without their .json ending. A benchmark's floor is its "floor_ms" counter
or, for the two older programs, the benchmark named in FLOOR_OF; goals are in GOALS.
"""
import json
import sys

# benchmark -> the benchmark of the same program that is its floor
FLOOR_OF = {
    "BM_ApplyUpdates": "BM_RawSqlite",
    "BM_CachedRepeat": "BM_HashMapLookup",
}

# benchmark -> (largest ratio to the floor or None, largest time in ms or None, time kind)
GOALS = {
    "BM_BrowseQuery/1000": (1.5, None, "real"),
    "BM_ScreenReady/1000": (None, 150, "real"),
    "BM_EditorShown": (2.0, 300, "real"),
    "BM_SaveChangingJobTime": (1.5, 50, "cpu"),
    "BM_SearchOpen/1000000": (1.5, None, "real"),
    "BM_SearchLocateOneHit/1000000": (1.5, 300, "real"),
    "BM_SearchLocateManyHits/1000000": (1.5, None, "real"),
    "BM_LocalizaParametro/0": (None, 20, "real"),
    "BM_LocalizaParametro/1": (None, 20, "real"),
    "BM_ComparaEmpresas": (None, 100, "real"),
}

UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def ms(run, kind="real"):
    return run[kind + "_time"] * UNIT[run["time_unit"]]


def main(paths):
    rows = []
    growth = []
    for path in paths:
        with open(path + ".json", encoding="utf-8") as f:
            data = json.load(f)
        medians = {}
        for run in data["benchmarks"]:
            name = run.get("run_name", run["name"])
            if run.get("aggregate_name") == "median":
                medians[name] = run
            elif run["name"].endswith("_BigO"):
                growth.append((run["name"][: -len("_BigO")], run.get("big_o", "?")))
        for name, run in medians.items():
            if name in FLOOR_OF.values():
                continue
            goal = GOALS.get(name)
            kind = goal[2] if goal else "real"
            ours = ms(run, kind)
            floor = run.get("floor_ms")
            if floor is None and name in FLOOR_OF and FLOOR_OF[name] in medians:
                floor = ms(medians[FLOOR_OF[name]], kind)
            if "ours_ms" in run and kind == "real":
                ours = run["ours_ms"]
            ratio = ours / floor if floor else None
            goal_text, met = "-", "-"
            if goal:
                parts, ok = [], True
                if goal[0] is not None:
                    parts.append(f"<= {goal[0]}x")
                    ok = ok and ratio is not None and ratio <= goal[0]
                if goal[1] is not None:
                    parts.append(f"< {goal[1]} ms" + (" CPU" if kind == "cpu" else ""))
                    ok = ok and ours < goal[1]
                goal_text, met = " and ".join(parts), "yes" if ok else "NO"
            rows.append((name, fmt(ours), fmt(floor), f"{ratio:.2f}" if ratio else "-", goal_text, met))
    header = ("benchmark", "ours ms", "floor ms", "ratio", "goal", "met")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |"
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))
    if growth:
        print()
        print("growth (time against the argument, fitted by Google Benchmark):")
        for name, big_o in growth:
            print(f"  {name}: O({big_o.strip('()') or '?'})")


def fmt(value):
    if value is None:
        return "-"
    return f"{value:.3f}" if value < 10 else f"{value:.1f}"


if __name__ == "__main__":
    main(sys.argv[1:])
