#!/usr/bin/env python3
"""Prints the tables of scripts/bench.sh from Google Benchmark JSON results (medians).

Arguments: result files without their .json ending (from any number of runs: the file, the
server at each latency). Every figure is wall time: ours ("ours_ms", else the benchmark's real
time) against its floor ("floor_ms", or for the two older programs the benchmark named in
FLOOR_OF), each measured in the same program and run. Goals are in GOALS. After the main table:
the actions of one user on the server (statements, round trips, time at each latency measured),
the growth of each action with the companies or rows, and the fits Google Benchmark made.
"""
import json
import re
import sys

# benchmark -> the benchmark of the same program that is its floor
FLOOR_OF = {
    "BM_CachedRepeat": "BM_HashMapLookup",
}

# name pattern -> (largest ratio to the floor or None, largest time in ms or None)
GOALS = [
    (r"BM_BrowseQuery/1000$", (1.5, None)),
    (r"BM_ScreenReady/", (None, 100)),
    (r"BM_EditorShown/", (2.0, 100)),
    (r"BM_Save\w*/", (2.0, 100)),
    (r"BM_ComparaClick/", (None, 100)),
    (r"BM_CopiaDeEmpresa/", (None, 100)),
    (r"BM_ComparaEmpresas$", (None, 100)),
    (r"BM_LocalizaParametro/", (None, 20)),
    (r"BM_SearchOpen/", (1.5, 100)),
    (r"BM_SearchLocateOneHit/", (1.5, 100)),
    (r"BM_SearchLocateManyHits/", (1.5, 100)),
    (r"BM_SearchTitleClick/", (None, 100)),
    (r"BM_SearchScrollToEnd/", (None, 100)),
]

# What a user does, as the benchmarks measure it (the demo's size where a benchmark grows).
ACTIONS = [
    ("login", "BM_Login"),
    ("browse screen ready", "BM_ScreenReady/10"),
    ("editor open", "BM_EditorShown/10"),
    ("save, one column", "BM_SaveOneColumn/10"),
    ("save changing a job time", "BM_SaveChangingJobTime/10"),
    ("compare, click", "BM_ComparaClick/10"),
]

# Families that grow with the companies or the rows, as the growth tables show them.
GROWTH = {
    "companies": [
        ("browse ready", "BM_ScreenReady"),
        ("editor open", "BM_EditorShown"),
        ("save, one column", "BM_SaveOneColumn"),
        ("save changing a job time", "BM_SaveChangingJobTime"),
        ("compare, click", "BM_ComparaClick"),
        ("copy from", "BM_CopiaDeEmpresa"),
        ("list read again", "BM_Locate"),
    ],
    "rows of the search dialog": [
        ("open", "BM_SearchOpen"),
        ("one-hit locate", "BM_SearchLocateOneHit"),
        ("many-hit locate", "BM_SearchLocateManyHits"),
        ("title click", "BM_SearchTitleClick"),
        ("scroll to the end", "BM_SearchScrollToEnd"),
    ],
}

UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def ms(run):
    return run["real_time"] * UNIT[run["time_unit"]]


def goal_of(name):
    for pattern, goal in GOALS:
        if re.search(pattern, name):
            return goal
    return None


def database(run, path):
    if "latency_ms" in run:
        return f"server {run['latency_ms']:g} ms"
    return "server" if "-pg-" in path else "file"


def load(paths):
    """(name, database) -> figures, in the order met; and the fits."""
    results, fits = {}, []
    for path in paths:
        try:
            with open(path + ".json", encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            print(f"({path}: {e})", file=sys.stderr)
            continue
        medians = {}
        for run in data["benchmarks"]:
            name = run.get("run_name", run["name"])
            if run.get("error_occurred"):
                medians.setdefault(name, {"error": run.get("error_message", "error")})
            elif run.get("aggregate_name") == "median":
                medians[name] = run
            elif run["name"].endswith("_BigO"):
                fits.append((run["name"][: -len("_BigO")], path, run.get("big_o", "?")))
        for name, run in medians.items():
            if name in FLOOR_OF.values():
                continue
            db = database(run, path)
            if "error" in run:
                results[(name, db)] = {"error": run["error"]}
                continue
            ours = run.get("ours_ms", ms(run))
            floor = run.get("floor_ms")
            if floor is None and name in FLOOR_OF and FLOOR_OF[name] in medians:
                floor = ms(medians[FLOOR_OF[name]])
            results[(name, db)] = {
                "ours": ours,
                "floor": floor or None,
                "statements": run.get("statements"),
                "round_trips": run.get("round_trips"),
                "floor_round_trips": run.get("floor_round_trips"),
                "memory": run.get("heap_growth_MB"),
            }
    return results, fits


def fmt(value):
    if value is None:
        return "-"
    return f"{value:.3f}" if value < 10 else f"{value:,.1f}"


def count(value):
    if value is None:
        return "-"
    return f"{value:.0f}" if abs(value - round(value)) < 0.05 else f"{value:.1f}"


def table(header, rows):
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |"
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))


def main(paths):
    results, fits = load(paths)
    rows = []
    for (name, db), r in results.items():
        if "error" in r:
            rows.append((name, db, "-", "-", "-", "-", "-", "-", "error: " + r["error"][:60]))
            continue
        ratio = r["ours"] / r["floor"] if r["floor"] else None
        trips = count(r["round_trips"])
        if r["floor_round_trips"] is not None:
            trips += f" ({count(r['floor_round_trips'])})"
        goal = goal_of(name)
        goal_text, met = "-", "-"
        if goal:
            parts, ok = [], True
            if goal[0] is not None:
                parts.append(f"<= {goal[0]}x")
                ok = ok and ratio is not None and ratio <= goal[0]
            if goal[1] is not None:
                parts.append(f"< {goal[1]} ms")
                ok = ok and r["ours"] < goal[1]
            goal_text, met = " and ".join(parts), "yes" if ok else "NO"
        rows.append((name, db, fmt(r["ours"]), fmt(r["floor"]), f"{ratio:.2f}" if ratio else "-",
                     count(r["statements"]), trips, goal_text, met))
    table(("benchmark", "database", "ours ms", "floor ms", "ratio", "statements",
           "round trips (floor)", "goal", "met"), rows)

    servers = sorted({db for (_, db) in results if db.startswith("server")},
                     key=lambda d: float(d.split()[1]) if len(d.split()) > 2 else 0)
    if servers:
        print()
        print("one user's actions on the server (ours / floor, ms):")
        header = ["action", "statements", "round trips (floor)"] + [f"at {d[7:]}" for d in servers]
        action_rows = []
        for label, name in ACTIONS:
            first = next((results.get((name, d)) for d in servers if (name, d) in results), None)
            if not first or "error" in first:
                continue
            trips = count(first["round_trips"])
            if first["floor_round_trips"] is not None:
                trips += f" ({count(first['floor_round_trips'])})"
            cells = []
            for d in servers:
                r = results.get((name, d))
                cells.append("-" if not r or "error" in r else f"{fmt(r['ours'])} / {fmt(r['floor'])}")
            action_rows.append([label, count(first["statements"]), trips] + cells)
        table(tuple(header), action_rows)

    sizes = {}
    for (name, db), r in results.items():
        m = re.match(r"(BM_\w+)/(\d+)$", name)
        if m and "error" not in r:
            sizes.setdefault((m.group(1), db), {})[int(m.group(2))] = r
    for what, families in GROWTH.items():
        names = [f for _, f in families]
        present = {n for (f, _), v in sizes.items() if f in names for n in v}
        if not present:
            continue
        print()
        print(f"growth with the {what} (ours ms, ratio to the floor; the search dialog: memory it holds):")
        all_sizes = sorted(present)
        growth_rows = []
        for label, family in families:
            for db in sorted({d for (f, d) in sizes if f == family}):
                by = sizes[(family, db)]
                cells = []
                for n in all_sizes:
                    r = by.get(n)
                    if not r:
                        cells.append("-")
                        continue
                    text = fmt(r["ours"])
                    if r["floor"]:
                        text += f" ({r['ours'] / r['floor']:.1f}x)"
                    if r["memory"] is not None:
                        text += f", {r['memory']:.0f} MB"
                    cells.append(text)
                growth_rows.append([label, db] + cells)
        table(tuple(["action", "database"] + [f"{n:,}" for n in all_sizes]), growth_rows)

    if fits:
        print()
        print("growth (time against the argument, fitted by Google Benchmark):")
        for name, path, big_o in fits:
            where = path.split("/")[-2] if "/" in path else path
            print(f"  {name} ({where}): O({big_o.strip('()') or '?'})")


if __name__ == "__main__":
    main(sys.argv[1:])
