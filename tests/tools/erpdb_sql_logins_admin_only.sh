#!/usr/bin/env bash
# erpdb sql on the embedded file: the logins' tables (salts, hashes, rights, companies) are named
# by the administrator ADMIN alone; any other login is refused, in any spelling, and changes
# nothing. Usage: erpdb_sql_logins_admin_only.sh ERPDB
set -euo pipefail
erpdb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$erpdb" create "$work/t.db"
printf 'Senha-Admin-1\n' | "$erpdb" passwd "$work/t.db" ADMIN
printf 'Senha-Maria-1\n' | "$erpdb" passwd "$work/t.db" MARIA
as_maria() { printf '%s' "$1" | ERPDB_PASSWORD=Senha-Maria-1 "$erpdb" sql "$work/t.db" maria; }
as_admin() { printf '%s' "$1" | ERPDB_PASSWORD=Senha-Admin-1 "$erpdb" sql "$work/t.db" admin; }

fail=0
while IFS= read -r statement; do
  if out=$(as_maria "$statement" 2>&1); then
    echo "not refused: $statement -> $out" >&2
    fail=1
  elif ! grep -q 'somente o administrador (ADMIN)' <<<"$out"; then
    echo "refused for another reason: $statement -> $out" >&2
    fail=1
  fi
done <<'CASES'
SELECT SALT, HASH FROM ERPDB_USUARIO
select hash from "erpdb_usuario" where usuario = 'ADMIN'
UPDATE ERPDB_USUARIO SET NO_UPDATE = 0 WHERE USUARIO = USER
UPDATE ERPDB_USUARIO SET HASH = (SELECT HASH FROM ERPDB_USUARIO WHERE USUARIO = 'MARIA') WHERE USUARIO = 'ADMIN'
INSERT INTO ERPDB_USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('MARIA', 99)
BEGIN DELETE FROM erpdb_usuario_empresa WHERE USUARIO = 'ADMIN'; END;
SELECT sql FROM sqlite_master
CASES

# Nothing changed: the administrator still logs in, reads the logins and MARIA is unrestricted.
rights=$(as_admin "SELECT USUARIO, NVL(NO_UPDATE, 0) FROM ERPDB_USUARIO ORDER BY USUARIO" | tail -n +2)
expected=$'ADMIN\t0\nMARIA\t0'
if [[ "$rights" != "$expected" ]]; then
  echo "the administrator read: $rights" >&2
  fail=1
fi
companies=$(as_admin "SELECT COUNT(*) FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = 'MARIA'" | tail -1)
admin_companies=$(as_admin "SELECT COUNT(*) FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = 'ADMIN'" | tail -1)
if [[ "$companies" != "$admin_companies" ]]; then
  echo "companies changed: MARIA $companies, ADMIN $admin_companies" >&2
  fail=1
fi
# The ERP's own tables stay open to any login, the permitted companies through their view.
as_maria "SELECT COUNT(*) FROM VORTA.EMPRESAS_PERMITIDAS" >/dev/null
as_maria "UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = 5 WHERE CODIGO_EMPRESA = 1" >/dev/null
exit $fail
