#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The layers, top first, are the fenced block marked `layers` in docs/ARCHITECTURE.md; folders on
one line form one layer. Files outside every layer (programs, tests, benchmarks) are not checked.
Usage: check_layers.py [ROOT]
       check_layers.py --self-test   (the check itself finds an upward include in a small tree)
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def read_layers(root: Path) -> list[list[str]]:
    text = (root / "docs" / "ARCHITECTURE.md").read_text(encoding="utf-8")
    block = re.search(r"^```layers\n(.*?)^```", text, re.MULTILINE | re.DOTALL)
    if not block:
        sys.exit("docs/ARCHITECTURE.md has no ```layers block")
    return [line.split() for line in block.group(1).splitlines() if line.strip()]


def layer_of(path: str, layers: list[list[str]]) -> int | None:
    best = None
    best_len = -1
    for rank, folders in enumerate(layers):
        for folder in folders:
            prefix = folder.rstrip("/") + "/"
            if path.startswith(prefix) and len(prefix) > best_len:
                best, best_len = rank, len(prefix)
    return best


def check(root: Path) -> int:
    layers = read_layers(root)
    faults = []
    for rank, folders in enumerate(layers):
        for folder in folders:
            base = root / folder
            if not base.is_dir():
                continue
            for source in sorted(base.rglob("*")):
                if source.suffix not in (".h", ".cpp") or not source.is_file():
                    continue
                relative = source.relative_to(root).as_posix()
                own = layer_of(relative, layers)
                for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
                    target = layer_of(included, layers)
                    if target is not None and own is not None and target < own:
                        faults.append(f"{relative} includes {included}, a header of a higher "
                                      f"layer ({' '.join(layers[target])} is above "
                                      f"{' '.join(layers[own])})")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) point up")
        return 1
    print("every include points down or stays in its layer")
    return 0


def self_test() -> int:
    import tempfile

    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "docs").mkdir()
        (root / "docs" / "ARCHITECTURE.md").write_text(
            "```layers\nupper\nmiddle other\nlower\n```\n", encoding="utf-8")
        files = {
            "upper/a.cpp": '#include "middle/b.h"\n#include "lower/c.h"\n',
            "middle/b.h": '#include "other/d.h"\n#include <vector>\n',
            "other/d.h": '#include "lower/c.h"\n',
            "lower/c.h": "",
        }
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        if check(root) != 0:
            print("self-test: a tree whose includes all point down was refused")
            return 1
        (root / "lower" / "c.h").write_text('#include "middle/b.h"\n', encoding="utf-8")
        if check(root) == 0:
            print("self-test: an upward include was not found")
            return 1
    print("self-test passed")
    return 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    sys.exit(check(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)))
