#!/usr/bin/env bash
# Builds the control gallery and writes its pictures into docs/screenshots/: gallery-NN-<page>.png
# (one per page of the gallery form) and pesquisa.png (the search dialog on a list). Runs on the
# offscreen platform, so no display is needed. ERP_BUILD_DIR picks the build folder (default build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ERP_BUILD_DIR:-$root/build}
out=$root/docs/screenshots
ERP_BUILD_TOOLS=ON bash "$root/scripts/build.sh" --target erp_gallery
mkdir -p "$out"
rm -f "$out"/gallery-*.png "$out"/pesquisa.png
QT_QPA_PLATFORM=offscreen "$build/tools/gallery/erp_gallery" --screenshot "$out"
ls -1 "$out"/gallery-*.png "$out"/pesquisa.png
