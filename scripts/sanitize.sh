#!/usr/bin/env bash
# The test suite under AddressSanitizer and UBSan (part of scripts/test.sh), in a build folder of
# its own (build-asan/, or ERP_ASAN_BUILD_DIR) so that the program's build stays optimised: -O1 -g,
# frame pointers kept for whole stacks, the first report stops the test that made it and fails
# the run. Every program and shared library of this folder is linked with the sanitizers,
# libParametrosVenda.so and the small hosts that load it with dlopen included, so the sanitizer
# runtime is loaded first and the module is checked like the rest; the screenshot and gallery
# tools are built too (ERP_BUILD_TOOLS), so that they keep compiling. Leaks are not checked: the
# window system's libraries keep process-lifetime allocations. Extra arguments go to CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ERP_ASAN_BUILD_DIR:-$root/build-asan}
bash "$root/scripts/setup.sh"
if [ ! -f "$build/build.ninja" ]; then
  # GCC 12 reports false "maybe uninitialized" warnings inside std::variant at -O1 with the
  # sanitizers; the warnings are checked by the optimised build.
  flags="-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined"
  flags+=" -fno-omit-frame-pointer -Wno-maybe-uninitialized"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DERP_WERROR=ON \
    -DERP_BUILD_BENCH=OFF -DERP_BUILD_TOOLS=ON -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
fi
# The screenshot and gallery tools are built here too, so that they keep compiling (a folder
# configured before the option existed gets it turned on).
grep -q '^ERP_BUILD_TOOLS:BOOL=ON$' "$build/CMakeCache.txt" || cmake -DERP_BUILD_TOOLS=ON "$build" >/dev/null
jobs=()
[ -z "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] || jobs=(--parallel "$CMAKE_BUILD_PARALLEL_LEVEL")
cmake --build "$build" "${jobs[@]}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}" "$@"
