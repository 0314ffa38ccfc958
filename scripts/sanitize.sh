#!/usr/bin/env bash
# The test suite under AddressSanitizer and UBSan, in a build folder of its own (build-asan/, or
# ERP_ASAN_BUILD_DIR) so that the program's build stays optimised. Any report fails the run.
# Leaks are not checked: the window system's libraries keep process-lifetime allocations.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ERP_ASAN_BUILD_DIR:-$root/build-asan}
bash "$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  # GCC 12 reports false "maybe uninitialized" warnings inside std::variant at -O1 with the
  # sanitizers; the warnings are checked by the optimised build.
  flags="-O1 -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  flags+=" -Wno-maybe-uninitialized"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DERP_WERROR=ON \
    -DERP_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build "$build"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
