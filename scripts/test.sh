#!/usr/bin/env bash
# The whole test suite: installs what is missing, checks the formatting, builds the program in
# build/ (optimised, warnings as errors: the build scripts/run.sh starts), then builds the suite
# under AddressSanitizer and UBSan in build-asan/ and runs every CTest test there, so that a
# memory error or undefined behaviour in any test fails the run. The suite runs once, in the
# sanitizer build; in build/ only the program (host, module, erpdb) is built, with its warnings
# checked optimised: the tests are compiled, warnings as errors too, in the sanitizer build,
# and so are the screenshot and gallery tools (ERP_BUILD_TOOLS=ON there), so that they keep
# compiling although no ordinary build makes them.
# Extra arguments go to CTest. CMAKE_BUILD_PARALLEL_LEVEL caps the compile jobs of both builds and
# the tests run at once (CTEST_PARALLEL_LEVEL, when set, the tests alone).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/format.sh" --check
bash "$root/scripts/build.sh" --target erphost ParametrosVenda erpdb
bash "$root/scripts/sanitize.sh" "$@"
