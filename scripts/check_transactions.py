#!/usr/bin/env python3
"""Fails when program code opens a database transaction itself.

A transaction is opened only by erp::db::ScopedTransaction (platform/db/Transaction.h), which joins
the one already open or owns its own, and only the owner commits or rolls back. A second way of
opening one is how work ended up committing a transaction that its caller had opened.
Usage: check_transactions.py [ROOT]
"""

import re
import sys
from pathlib import Path

OPENS = re.compile(r"\bStartTransaction\s*\(")
# The data layer defines the primitive; programs, tests and benchmarks drive connections as
# they need.
CHECKED = ["framework", "globals", "module", "parameters", "platform/ui", "platform/sql", "host"]


def main() -> int:
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[1]
    faults = []
    for folder in CHECKED:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if OPENS.search(line):
                    faults.append(f"{path.relative_to(root)}:{number}: {line.strip()}")
    for fault in faults:
        print(f"opens a transaction itself (use erp::db::ScopedTransaction): {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
