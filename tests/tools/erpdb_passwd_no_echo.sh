#!/usr/bin/env bash
# erpdb passwd on a terminal: the typed password is not echoed, and it is the one stored.
# Usage: erpdb_passwd_no_echo.sh ERPDB
set -euo pipefail
erpdb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$erpdb" create "$work/t.db"
secret=senha-nao-ecoada-42
# `script` gives erpdb a terminal; the password is typed after the prompt, as a person would.
shown=$( (sleep 1; printf '%s\n' "$secret") | script -qec "$erpdb passwd $work/t.db NOVO" /dev/null)
if grep -q "$secret" <<<"$shown"; then
  echo "the password was echoed: $shown" >&2
  exit 1
fi
printf 'SELECT 1 FROM DUAL' | ERPDB_PASSWORD=$secret "$erpdb" sql "$work/t.db" NOVO >/dev/null
echo "no echo, password stored"
