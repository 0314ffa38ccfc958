#!/usr/bin/env bash
# erpdb sql prints a query as tab-separated text: a header of the column names, then one line a
# row; inside a value a tab, a line feed, a carriage return and a backslash are written \t, \n, \r
# and \\, so that a value never breaks the table and reads back as it was stored. A statement
# that changes rows prints how many. Usage: erpdb_sql_output.sh ERPDB
set -euo pipefail
erpdb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$erpdb" create "$work/t.db" >/dev/null
printf 'Senha-Admin-1\n' | "$erpdb" passwd "$work/t.db" ADMIN >/dev/null
sql() { printf '%s' "$1" | ERPDB_PASSWORD=Senha-Admin-1 "$erpdb" sql "$work/t.db" admin; }

# Each case: what it shows, the value as an SQL expression, the cell expected.
cases=(
  "a tab" $'\'a\tb\'' 'a\tb'
  "a line feed" $'\'x\ny\'' 'x\ny'
  "a memo's CR LF" $'\'p\r\nq\'' 'p\r\nq'
  "backslashes, one before an n" "'c:\\pasta\\n'" 'c:\\pasta\\n'
  "null" "NULL" ''
  "an empty text (null)" "''" ''
  "a whole number" "12" '12'
  "a decimal" "1.5" '1.5'
  "plain text" "'Empresa 1'" 'Empresa 1'
)
fail=0
select="SELECT"
header=""
line=""
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  what=${cases[i]}
  value=${cases[i + 1]}
  cell=${cases[i + 2]}
  got=$(sql "SELECT $value AS V FROM DUAL")
  if [[ "$got" != "$(printf 'V\n%s' "$cell")" ]]; then
    echo "$what: printed $(printf '%q' "$got"), expected the cell $(printf '%q' "$cell")" >&2
    fail=1
  fi
  n=$((i / 3 + 1))
  [[ $n -gt 1 ]] && select+="," && header+=$'\t' && line+=$'\t'
  select+=" $value C$n"
  header+="C$n"
  line+=$cell
done

# All of them in one row: the cells are separated by real tabs, each row is one line.
got=$(sql "$select FROM DUAL UNION ALL $select FROM DUAL")
expected="$header"$'\n'"$line"$'\n'"$line"
if [[ "$got" != "$expected" ]]; then
  echo "one row of every case: printed $(printf '%q' "$got"), expected $(printf '%q' "$expected")" >&2
  fail=1
fi

got=$(sql "UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = 5 WHERE CODIGO_EMPRESA = 1")
if [[ "$got" != $'linhas afetadas\n1' ]]; then
  echo "an update printed $(printf '%q' "$got")" >&2
  fail=1
fi
exit $fail
