#!/usr/bin/env bash
# A throw-away PostgreSQL server for the module's shared-server runs and tests.
#
#   scripts/pg.sh start    installs what is missing, creates the cluster on first use, starts it
#   scripts/pg.sh stop     stops it (the cluster stays; remove its folder to start afresh)
#   scripts/pg.sh status   says whether it runs, where, and where its password file is
#
# The cluster lives in a folder of its own ($ERP_PG_DIR, default build-pg/ of the tree), listens
# on 127.0.0.1 only ($ERP_PG_PORT, default 55432), and every connection, the local socket
# included, authenticates with scram-sha-256. The server never runs as root: when this script is
# run as root the cluster belongs to the unprivileged system user erp-pg. The superuser
# (erpadmin) gets a generated password, kept in the file "superuser.password" of the folder,
# readable by the script's user alone and never printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${ERP_PG_DIR:-$root/build-pg}
port=${ERP_PG_PORT:-55432}
superuser=erpadmin
bin=/usr/lib/postgresql/15/bin
data=$dir/data
log=$dir/server.log
pwfile=$dir/superuser.password

usage() {
  echo "uso: $0 start|stop|status" >&2
  exit 2
}

# Runs a command as the owner of the cluster.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u erp-pg -- "$@"
  else
    "$@"
  fi
}

running() {
  [ -d "$data" ] && as_owner "$bin/pg_ctl" -D "$data" status >/dev/null 2>&1
}

create_cluster() {
  if [ "$(id -u)" -eq 0 ] && ! id erp-pg >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin erp-pg
  fi
  mkdir -p "$dir"
  chmod 0711 "$dir"
  if [ "$(id -u)" -eq 0 ] && ! runuser -u erp-pg -- test -x "$dir"; then
    echo "pg.sh: o usuário erp-pg não alcança $dir (uma pasta acima dela o impede);" \
      "escolha outra com ERP_PG_DIR, por exemplo ERP_PG_DIR=/tmp/erp-pg" >&2
    exit 1
  fi
  # The password exists only in this file and, hashed, in the cluster.
  (
    umask 077
    head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n' >"$pwfile.new"
    mv "$pwfile.new" "$pwfile"
  )
  mkdir -p "$data"
  chmod 0700 "$data"
  [ "$(id -u)" -ne 0 ] || chown erp-pg: "$data"
  mkdir -p "$dir/run"
  chmod 0700 "$dir/run"
  [ "$(id -u)" -ne 0 ] || chown erp-pg: "$dir/run"
  # A copy the server's user can read, in its own private folder, removed once initdb has run.
  local copy=$dir/run/initdb.password
  (umask 077 && cp "$pwfile" "$copy")
  [ "$(id -u)" -ne 0 ] || chown erp-pg: "$copy"
  as_owner "$bin/initdb" -D "$data" -U "$superuser" --pwfile="$copy" --auth=scram-sha-256 \
    -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || {
    rm -f "$copy"
    cat "$dir/initdb.log" >&2
    exit 1
  }
  rm -f "$copy"
  cat >>"$data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
port = $port
unix_socket_directories = '$dir/run'
unix_socket_permissions = 0700
password_encryption = 'scram-sha-256'
max_connections = 300
fsync = off
synchronous_commit = off
full_page_writes = off
# Failures logged without their statement, nor a refused row's values (see log_settings).
log_min_error_statement = panic
log_error_verbosity = terse
log_file_mode = 0600
CONF
  cat >"$data/pg_hba.conf" <<HBA
# TYPE  DATABASE  USER  ADDRESS       METHOD
local   all       all                 scram-sha-256
host    all       all   127.0.0.1/32  scram-sha-256
HBA
}

# What the server writes to its log. The PostgreSQL driver of Qt sends a statement's values inside
# the EXECUTE text, so a failed statement logged with its text would show them (a password given
# to erpdb passwd, an integration password being saved): a failure is logged without the
# statement. A refused row's detail (a CHECK or a key that fails) repeats the row's values too:
# the log keeps the error without it. Set on every start, so that a cluster made before these
# settings gets them as well.
log_settings() {
  local sql
  for sql in "ALTER SYSTEM SET log_min_error_statement = 'panic'" \
    "ALTER SYSTEM SET log_error_verbosity = 'terse'" \
    "ALTER SYSTEM SET log_statement = 'none'" \
    "ALTER SYSTEM SET log_min_duration_statement = -1" \
    "ALTER SYSTEM SET log_file_mode = '0600'" \
    "SELECT pg_reload_conf()"; do
    PGPASSWORD=$(cat "$pwfile") "$bin/psql" -X -q -h 127.0.0.1 -p "$port" -U "$superuser" \
      -d postgres -v ON_ERROR_STOP=1 -c "$sql" >/dev/null
  done
}

start() {
  bash "$root/scripts/setup.sh" postgresql-15 postgresql-15-orafce libqt6sql6-psql
  if running; then
    status
    return
  fi
  [ -f "$data/PG_VERSION" ] || create_cluster
  # The log is the server's user's alone (pg_ctl appends to it, and keeps its mode).
  (umask 077 && touch "$log")
  chmod 0600 "$log"
  [ "$(id -u)" -ne 0 ] || chown erp-pg: "$log"
  as_owner "$bin/pg_ctl" -D "$data" -l "$log" -w -t 60 start >/dev/null || {
    tail -20 "$log" >&2
    exit 1
  }
  log_settings
  # Oracle's functions (NVL, DECODE, DUAL, the date helpers) in every database created later.
  PGPASSWORD=$(cat "$pwfile") "$bin/psql" -X -q -h 127.0.0.1 -p "$port" -U "$superuser" \
    -d template1 -v ON_ERROR_STOP=1 -c 'CREATE EXTENSION IF NOT EXISTS orafce' >/dev/null
  # The role every login of the ERP's databases belongs to, made once here, so that databases
  # created at the same time (a parallel test run) do not race to make it.
  PGPASSWORD=$(cat "$pwfile") "$bin/psql" -X -q -h 127.0.0.1 -p "$port" -U "$superuser" \
    -d postgres -v ON_ERROR_STOP=1 -c "DO \$\$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE
    rolname = 'vorta_user') THEN CREATE ROLE vorta_user NOLOGIN; END IF; END \$\$" >/dev/null
  status
}

stop() {
  if running; then
    as_owner "$bin/pg_ctl" -D "$data" -m fast -w stop >/dev/null
    echo "PostgreSQL parado ($data)."
  else
    echo "PostgreSQL não está em execução ($data)."
  fi
}

status() {
  if running; then
    echo "PostgreSQL em execução: postgresql://127.0.0.1:$port (superusuário $superuser," \
      "senha no arquivo $pwfile; dados em $data)"
  else
    echo "PostgreSQL não está em execução ($dir)."
    return 3
  fi
}

[ $# -eq 1 ] || usage
case $1 in
  start) start ;;
  stop) stop ;;
  status) status ;;
  *) usage ;;
esac
