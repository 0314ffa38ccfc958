#!/usr/bin/env bash
# Builds the project and starts erphost on the embedded demo database (created on first run in
# $XDG_DATA_HOME/erp-vendas). Extra arguments go to erphost (see erphost --help). Without a
# graphical display erphost says so and stops. CMAKE_BUILD_PARALLEL_LEVEL caps the compile jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ERP_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh" --target erphost
exec "$build/host/erphost" "$@"
