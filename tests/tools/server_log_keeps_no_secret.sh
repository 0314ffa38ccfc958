#!/usr/bin/env bash
# A failed erpdb passwd leaves the password it was given out of the PostgreSQL server's log, and
# the log is readable by the server's user alone. The server is the one named by ERP_TEST_POSTGRES,
# made by scripts/pg.sh: its log is server.log in the folder of ERPDB_ADMIN_PASSWORD_FILE.
# Usage: server_log_keeps_no_secret.sh ERPDB   (exit 77, skipped, without a server)
set -euo pipefail
erpdb=$1
if [ -z "${ERP_TEST_POSTGRES:-}" ] || [ -z "${ERPDB_ADMIN_PASSWORD_FILE:-}" ]; then
  echo "ERP_TEST_POSTGRES not set: no PostgreSQL server for this run"
  exit 77
fi
log=$(dirname "$ERPDB_ADMIN_PASSWORD_FILE")/server.log
if [ ! -r "$log" ]; then
  echo "the server's log $log cannot be read" >&2
  exit 1
fi
mode=$(stat -c %a "$log")
if [ "$mode" != 600 ]; then
  echo "the server's log is $mode, not 600" >&2
  exit 1
fi
psql=/usr/lib/postgresql/15/bin/psql
[ -x "$psql" ] || psql=psql
rest=${ERP_TEST_POSTGRES#postgresql://}
admin=${rest%%@*}
[ "$admin" != "$rest" ] || admin=erpadmin
hostport=${rest#*@}
host=${hostport%%:*}
port=${hostport##*:}
[ "$port" != "$hostport" ] || port=5432
db=erp_log_$$
admin_sql() {
  PGPASSWORD=$(cat "$ERPDB_ADMIN_PASSWORD_FILE") "$psql" -X -q -h "$host" -p "$port" -U "$admin" \
    -d postgres -v ON_ERROR_STOP=1 -c "$1" >/dev/null
}
trap 'admin_sql "DROP DATABASE IF EXISTS $db" || true' EXIT
"$erpdb" create "$ERP_TEST_POSTGRES/$db"

secret=Typo-Secret-$RANDOM$RANDOM
before=$(stat -c %s "$log")
# A login named by a blank is refused by the server, inside the statement that carries the password.
if printf '%s\n' "$secret" | "$erpdb" passwd "$ERP_TEST_POSTGRES/$db" ' ' 2>/dev/null; then
  echo "erpdb passwd accepted a blank login" >&2
  exit 1
fi
# The server writes its log line before it answers; a moment more for a slow file system.
written=""
for ((i = 0; i < 50; i++)); do
  written=$(tail -c +$((before + 1)) "$log")
  grep -q ERROR <<<"$written" && break
  sleep 0.1
done
if ! grep -q ERROR <<<"$written"; then
  echo "the refusal never reached the server's log, so the check below would prove nothing" >&2
  exit 1
fi
if grep -qF "$secret" "$log"; then
  echo "the password is in the server's log:" >&2
  grep -F "$secret" "$log" | sed "s/$secret/<SENHA>/g" >&2
  exit 1
fi
echo "refusal logged without the password: $(grep ERROR <<<"$written" | head -1)"
