#!/usr/bin/env bash
# erpdb passwd on a terminal: the typed password is not echoed, and it is the one stored.
# Usage: erpdb_passwd_no_echo.sh ERPDB
set -euo pipefail
erpdb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$erpdb" create "$work/t.db"
secret=senha-nao-ecoada-42
# `script` gives erpdb a terminal. The password is typed once the prompt has appeared, as a person
# would: erpdb turns echo off before it writes the prompt, so waiting for the prompt (not for a
# fixed time, which a slow start under the sanitizers can outlast) means the terminal no longer
# echoes what is typed.
mkfifo "$work/keys"
script -qec "$erpdb passwd $work/t.db NOVO" /dev/null <"$work/keys" >"$work/shown" &
session=$!
exec 3>"$work/keys"
for ((i = 0; i < 1200; i++)); do
  grep -q 'Senha:' "$work/shown" && break
  kill -0 "$session" 2>/dev/null || break
  sleep 0.05
done
if ! grep -q 'Senha:' "$work/shown"; then
  echo "no prompt within 60 s: $(cat "$work/shown")" >&2
  exit 1
fi
printf '%s\n' "$secret" >&3
exec 3>&-
wait "$session"
if grep -q "$secret" "$work/shown"; then
  echo "the password was echoed: $(cat "$work/shown")" >&2
  exit 1
fi
printf 'SELECT 1 FROM DUAL' | ERPDB_PASSWORD=$secret "$erpdb" sql "$work/t.db" NOVO >/dev/null
echo "no echo, password stored"
