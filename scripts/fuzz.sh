#!/usr/bin/env bash
# Fuzzes for a bounded time each: bash scripts/fuzz.sh [SECONDS] [TARGET...] (default 60 seconds,
# every target). sql_fuzz: the SQL layer (the translator and the embedded database's conversions),
# seeds in fuzz/corpus; text_fuzz: the texts read from outside (the DBSyncXE settings lines, an
# import file of settings, numbers, times and company codes), seeds in fuzz/corpus-text. Builds
# with clang, libFuzzer, AddressSanitizer and UBSan in build-fuzz/ (installing clang when
# missing) and keeps what it finds new in a temporary folder. A crash, a hang or a sanitizer
# report stops it with its input saved in the current folder and a non-zero exit.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(sql_fuzz text_fuzz)
bash "$root/scripts/setup.sh"
if ! command -v clang++ >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends clang
fi
build=${ERP_FUZZ_BUILD_DIR:-$root/build-fuzz}
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DERP_FUZZ=ON -DERP_BUILD_TESTS=OFF -DERP_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
fi
cmake --build "$build" --target "${targets[@]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0
export QT_QPA_PLATFORM=offscreen
for target in "${targets[@]}"; do
  case $target in
    sql_fuzz) corpus=$root/fuzz/corpus ;;
    text_fuzz) corpus=$root/fuzz/corpus-text ;;
    *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
  esac
  mkdir -p "$work/$target"
  echo "== $target, ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1 \
    "$work/$target" "$corpus"
done
