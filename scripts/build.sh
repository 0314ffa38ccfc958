#!/usr/bin/env bash
# Configures (once) and builds the project in build/. Extra arguments go to cmake --build.
# ERP_BUILD_TOOLS=ON turns the screenshot and gallery tools on in that folder.
# CMAKE_BUILD_PARALLEL_LEVEL caps the compile jobs (CMAKE_BUILD_PARALLEL_LEVEL=2 on a machine shared
# with other work); unset, Ninja runs one job per core and a little more.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
build=${ERP_BUILD_DIR:-$root/build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DERP_WERROR=ON
fi
if [ "${ERP_BUILD_TOOLS:-}" = ON ] && ! grep -q '^ERP_BUILD_TOOLS:BOOL=ON$' "$build/CMakeCache.txt"; then
  cmake -DERP_BUILD_TOOLS=ON "$build" >/dev/null
fi
jobs=()
[ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] || jobs=(--parallel "$CMAKE_BUILD_PARALLEL_LEVEL")
cmake --build "$build" "${jobs[@]}" "$@"
