#!/usr/bin/env bash
# Builds the benchmarks in Release (build-release/) and runs every one of them, three repetitions
# each, then prints one table: benchmark, ours, floor, ratio, statements, round trips, goal and
# whether it is met (medians of the repetitions), and the growth each family fits. Results are
# kept as JSON in build-release/bench-results/ (on the server bench-results-pg-<latency>ms/).
#
#   scripts/bench.sh [--postgres] [--latency MS[,MS...]] [--filter REGEX] [PROGRAM...]
#
# --postgres   runs them on a throw-away PostgreSQL server (scripts/pg.sh in its own folder,
#              port $ERP_PG_PORT, default 55444), stopped and removed at the end; without it they
#              run on the embedded file.
# --latency    on the server, runs everything once per figure with each client->server burst
#              held back that many milliseconds by the benchmarks' relay (default 0).
# --filter     passed to the programs as --benchmark_filter.
# PROGRAM      the benchmark programs to run (default: all).
# ERP_BENCH_MAX_COMPANIES and ERP_BENCH_MAX_ROWS raise the largest sizes (default 10,000
# companies and 10^6 rows).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
postgres=0
latencies=0
filter=
programs=()
while (($#)); do
  case $1 in
    --postgres) postgres=1 ;;
    --latency)
      latencies=${2:?--latency precisa de um valor}
      shift
      ;;
    --filter)
      filter=${2:?--filter precisa de um valor}
      shift
      ;;
    -*)
      echo "uso: $0 [--postgres] [--latency MS[,MS...]] [--filter REGEX] [PROGRAMA...]" >&2
      exit 2
      ;;
    *) programs+=("$1") ;;
  esac
  shift
done
bash "$root/scripts/setup.sh" libpq-dev
build=${ERP_BENCH_BUILD_DIR:-$root/build-release}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
fi
if ((${#programs[@]} == 0)); then
  for src in "$root"/bench/*.cpp; do programs+=("$(basename "$src" .cpp)"); done
fi
cmake --build "$build" --target "${programs[@]}"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

if ((postgres)); then
  export ERP_PG_PORT=${ERP_PG_PORT:-55444}
  made_dir=0
  if [ -z "${ERP_PG_DIR:-}" ]; then
    ERP_PG_DIR=$(mktemp -d /tmp/erp-bench-pg.XXXXXX)
    made_dir=1
  fi
  export ERP_PG_DIR
  cleanup() {
    bash "$root/scripts/pg.sh" stop > /dev/null || true
    if ((made_dir)); then rm -rf "$ERP_PG_DIR"; fi
  }
  trap cleanup EXIT
  bash "$root/scripts/pg.sh" start > /dev/null
  export ERP_BENCH_POSTGRES=postgresql://erpadmin@127.0.0.1:$ERP_PG_PORT
  export ERPDB_ADMIN_PASSWORD_FILE=$ERP_PG_DIR/superuser.password
else
  unset ERP_BENCH_POSTGRES
  latencies=0
fi

results=()
IFS=, read -r -a each <<< "$latencies"
for latency in "${each[@]}"; do
  if ((postgres)); then
    out="$build/bench-results-pg-${latency}ms"
    export ERP_BENCH_LATENCY_MS=$latency
  else
    out="$build/bench-results"
  fi
  mkdir -p "$out"
  for p in "${programs[@]}"; do
    echo "running $p${ERP_BENCH_POSTGRES:+ on the server at ${latency} ms}" >&2
    "$build/bench/$p" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
      ${filter:+--benchmark_filter="$filter"} \
      --benchmark_out="$out/$p.json" --benchmark_out_format=json > "$out/$p.txt" 2> "$out/$p.err" ||
      echo "$p failed: see $out/$p.err" >&2
    results+=("$out/$p")
  done
done
python3 "$root/scripts/bench_table.py" "${results[@]}"
