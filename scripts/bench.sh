#!/usr/bin/env bash
# Builds the benchmarks in Release (build-release/) and runs every one of them, three repetitions
# each, then prints one table: benchmark, ours, floor, ratio, goal and whether it is met (medians
# of the repetitions), and the growth each family fits. Results are kept as JSON in
# build-release/bench-results/. Arguments name the benchmark programs to run (default: all).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
build=${ERP_BENCH_BUILD_DIR:-$root/build-release}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
fi
programs=("$@")
if ((${#programs[@]} == 0)); then
  for src in "$root"/bench/*.cpp; do programs+=("$(basename "$src" .cpp)"); done
fi
cmake --build "$build" --target "${programs[@]}"
out="$build/bench-results"
mkdir -p "$out"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for p in "${programs[@]}"; do
  echo "running $p" >&2
  "$build/bench/$p" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$p.json" --benchmark_out_format=json > "$out/$p.txt" 2> "$out/$p.err"
done
python3 "$root/scripts/bench_table.py" "${programs[@]/#/$out/}"
