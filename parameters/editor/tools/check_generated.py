#!/usr/bin/env python3
"""Runs every generator of the parameter tables into a temporary folder and compares what it
writes with the committed files. Prints a unified diff and exits with 1 when any differs, so that
a change to the data modules (or to a generated region by hand) without regenerating is caught.

Usage: check_generated.py
"""
import difflib
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
PARAMETERS = HERE.parent.parent

# generator, folder of the committed files, files it writes
GENERATORS = [
    (PARAMETERS / "record" / "tools" / "gen_catalogo.py", PARAMETERS / "record",
     ["ParametrosCatalogo.cpp"]),
    (HERE / "gen_editor.py", PARAMETERS / "editor",
     ["EditorLayout.cpp", "PropertyGrids.cpp", "LookupMembers.cpp"]),
    (PARAMETERS.parent / "database" / "tools" / "generate_parametros.py",
     PARAMETERS.parent / "database" / "sql",
     ["20_parametros.sql", "40_parametros_log.sql", "postgres/40_parametros_log.sql"]),
]


def main():
    stale = []
    with tempfile.TemporaryDirectory() as out:
        for generator, committed, names in GENERATORS:
            run = subprocess.run([sys.executable, "-B", str(generator), out],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print(f"{generator.name} failed:\n{run.stdout}{run.stderr}")
                return 1
            for name in names:
                want = (committed / name).read_text(encoding="utf-8").splitlines(keepends=True)
                got = (Path(out) / name).read_text(encoding="utf-8").splitlines(keepends=True)
                if want != got:
                    stale.append(name)
                    sys.stdout.writelines(difflib.unified_diff(
                        want, got, f"committed/{name}", f"regenerated/{name}"))
    if stale:
        print(f"\nOut of date: {', '.join(stale)}. Regenerate with the generators in "
              f"{HERE.relative_to(PARAMETERS.parent)}, parameters/record/tools and "
              f"database/tools.")
        return 1
    print("Every generated table matches its data.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
