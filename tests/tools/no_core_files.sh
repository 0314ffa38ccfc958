#!/usr/bin/env bash
# erphost and erpdb make no core file when they crash: each sets its core-file limit to 0 at its
# start (seen from outside in /proc/PID/limits while it runs).
# Usage: no_core_files.sh ERPHOST ERPDB
set -euo pipefail
erphost=$1
erpdb=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# The shell's own limit allows core files, so a 0 can only come from the program.
ulimit -c unlimited 2>/dev/null || ulimit -c "$(ulimit -H -c)"
[ "$(ulimit -c)" != 0 ] || { echo "cannot allow core files in this shell" >&2; exit 1; }

# Waits until the program's limit reads 0 0 (it sets it at the start of main).
check() {
  local name=$1 pid=$2
  for ((i = 0; i < 600; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$name ended before it could be checked" >&2
      return 1
    fi
    if grep -Eq '^Max core file size +0 +0 ' "/proc/$pid/limits" 2>/dev/null; then
      echo "$name: no core files"
      return 0
    fi
    sleep 0.05
  done
  echo "$name allows core files:" >&2
  grep '^Max core file size' "/proc/$pid/limits" >&2
  return 1
}

"$erpdb" create "$work/t.db"
# erpdb passwd waits for the password on its standard input, which this shell keeps open.
mkfifo "$work/keys"
exec 3<>"$work/keys"
"$erpdb" passwd "$work/t.db" NOVO <"$work/keys" >/dev/null 2>&1 &
pids+=($!)
check erpdb "$!"

# erphost with the screen open without waiting stays in its loop.
XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen \
  ERP_VENDAS_ROLE_PASSWORD=ABCDEFGHIJKLMNOPQRSTUVWXYZ012 "$erphost" --non-modal \
  >"$work/erphost.out" 2>&1 &
pids+=($!)
check erphost "$!" || { cat "$work/erphost.out" >&2; exit 1; }
