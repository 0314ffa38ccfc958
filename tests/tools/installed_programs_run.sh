#!/usr/bin/env bash
# What `cmake --install` puts in a prefix works from there, away from the build tree: erphost and
# erpdb answer --version and --help without a display, erphost makes the demo database and loads
# the module installed beside it, erpdb upgrades an older file, the desktop entry is valid, and a
# program builds against the library through its CMake package and its pkg-config file.
# Usage: installed_programs_run.sh BUILD_DIR BINDIR LIBDIR INCLUDEDIR DATADIR (as GNUInstallDirs)
set -euo pipefail
build=$1 bindir=$2 libdir=$3 includedir=$4 datadir=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

fail=0
problem() {
  echo "$*" >&2
  fail=1
}
for f in "$bindir/erphost" "$bindir/erpdb" "$libdir/libParametrosVenda.so" \
  "$includedir/ParametrosVenda.h" "$libdir/cmake/ParametrosVenda/ParametrosVendaConfig.cmake" \
  "$libdir/pkgconfig/ParametrosVenda.pc" "$datadir/applications/erp-vendas-parametros.desktop" \
  "$datadir/icons/hicolor/scalable/apps/erp-vendas-parametros.svg"; do
  [ -e "$prefix/$f" ] || problem "not installed: $f"
done
# The library is versioned: the name a program records (SONAME) carries the ABI's number.
soname=$(objdump -p "$prefix/$libdir/libParametrosVenda.so" | awk '/SONAME/ {print $2}')
[[ "$soname" =~ ^libParametrosVenda\.so\.[0-9]+$ ]] || problem "SONAME: '$soname'"
[ -e "$prefix/$libdir/$soname" ] || problem "missing $soname"

# --version and --help: standard output, exit 0, no display needed.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out=$("${nodisplay[@]}" "$prefix/$bindir/erphost" --version 2>"$work/err") ||
  problem "erphost --version: exit $?"
[[ "$out" =~ ^erphost\ [0-9]+\.[0-9]+ ]] || problem "erphost --version printed: $out"
[ ! -s "$work/err" ] || problem "erphost --version wrote to standard error: $(cat "$work/err")"
out=$("${nodisplay[@]}" "$prefix/$bindir/erpdb" --help 2>"$work/err") || problem "erpdb --help: exit $?"
grep -q 'Código de saída' <<<"$out" || problem "erpdb --help printed: $out"
[ ! -s "$work/err" ] || problem "erpdb --help wrote to standard error: $(cat "$work/err")"
status=0
"${nodisplay[@]}" "$prefix/$bindir/erpdb" create >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || problem "erpdb with a missing argument: exit $status, not 2"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/$datadir/applications/erp-vendas-parametros.desktop" ||
    problem "the desktop entry is not valid"
fi

# Without a server the installed erphost makes the demo database and loads the installed module,
# which connects; a company code out of range then stops it before any window opens.
status=0
XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen \
  QT_LOGGING_RULES='erp.module.debug=true' "$prefix/$bindir/erphost" --company 2147483648 \
  >"$work/erphost.out" 2>&1 || status=$?
[ "$status" = 1 ] || problem "erphost: exit $status, not 1"
grep -qF "módulo: $prefix/$libdir/$soname" "$work/erphost.out" ||
  problem "erphost did not load the installed module: $(cat "$work/erphost.out")"
grep -q 'Código de empresa inválido' "$work/erphost.out" ||
  problem "erphost did not reach the module's connection: $(cat "$work/erphost.out")"
for f in demo.db demo.senha; do
  [ "$(stat -c %a "$work/data/erp-vendas/$f" 2>/dev/null)" = 600 ] || problem "$f is not 0600"
done

# A file of the version before the current one: the installed erpdb upgrades it when it opens it.
"$prefix/$bindir/erpdb" create "$work/novo.db"
current=$(sqlite3 "$work/novo.db" 'PRAGMA user_version')
cp "$work/novo.db" "$work/antigo.db"
printf 'Senha-Admin-1\n' | "$prefix/$bindir/erpdb" passwd "$work/antigo.db" ADMIN
sqlite3 "$work/antigo.db" "DROP INDEX VORTA_FIN__CLIENTE_SAFE_TRACE; PRAGMA user_version = 1;"
printf 'SELECT COUNT(*) FROM DUAL' |
  ERPDB_PASSWORD=Senha-Admin-1 "$prefix/$bindir/erpdb" sql "$work/antigo.db" ADMIN >/dev/null
[ "$(sqlite3 "$work/antigo.db" 'PRAGMA user_version')" = "$current" ] ||
  problem "erpdb sql left the file at version $(sqlite3 "$work/antigo.db" 'PRAGMA user_version')"
[ "$(sqlite3 "$work/antigo.db" "SELECT COUNT(*) FROM sqlite_master WHERE name = 'VORTA_FIN__CLIENTE_SAFE_TRACE'")" = 1 ] ||
  problem "erpdb sql did not add the index of version 2"

# A host built against the installed library, through each of its two descriptions.
cat >"$work/host.cpp" <<'CPP'
#include <ParametrosVenda.h>
#include <cstdio>
int main() { std::printf("[%s]\n", ErpUltimoErro()); return LibExit(); }
CPP
# shellcheck disable=SC2046
c++ -o "$work/host-pc" "$work/host.cpp" \
  $(PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig pkg-config --cflags --libs ParametrosVenda) ||
  problem "a host does not build with pkg-config ParametrosVenda"
mkdir -p "$work/consumer"
cp "$work/host.cpp" "$work/consumer/"
cat >"$work/consumer/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(host LANGUAGES CXX)
find_package(ParametrosVenda 0 REQUIRED)
add_executable(host-cmake host.cpp)
target_link_libraries(host-cmake PRIVATE ParametrosVenda::ParametrosVenda)
CMAKE
if cmake -S "$work/consumer" -B "$work/consumer/build" -DCMAKE_PREFIX_PATH="$prefix" \
  >"$work/consumer.log" 2>&1 && cmake --build "$work/consumer/build" >>"$work/consumer.log" 2>&1; then
  # A library built with the sanitizers runs only in a program that loads their runtime first.
  # (grep reads all of objdump's output: with -q it would stop early, and under pipefail the
  # objdump cut short would make the library look uninstrumented.)
  if ! objdump -p "$prefix/$libdir/$soname" | grep 'NEEDED.*libasan' >/dev/null; then
    for host in "$work/host-pc" "$work/consumer/build/host-cmake"; do
      out=$(LD_LIBRARY_PATH=$prefix/$libdir QT_QPA_PLATFORM=offscreen "$host") ||
        problem "$host: exit $?"
      [ "$out" = "[]" ] || problem "$host printed: $out"
    done
  fi
else
  problem "a host does not build with find_package(ParametrosVenda): $(cat "$work/consumer.log")"
fi
exit $fail
