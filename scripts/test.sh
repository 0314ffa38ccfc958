#!/usr/bin/env bash
# The whole test suite: installs what is missing, builds, checks the formatting, runs CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ERP_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
bash "$root/scripts/format.sh" --check
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
