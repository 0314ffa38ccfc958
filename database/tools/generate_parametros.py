#!/usr/bin/env python3
"""Generates the parameter table and its change-log triggers from the column catalogue.

The catalogue (parameters/record/tools/catalogo_data.py) declares each stored column once: its
table type, its kind and the values and limits it takes. The table is made from it, with a CHECK
of each column's rule, so that what no screen would store is refused by the database too, whoever
writes it; the change log records every column of it. Run from any folder:

    python3 database/tools/generate_parametros.py [OUT_DIR]

Writes 20_parametros.sql (the table) and 40_parametros_log.sql (the triggers that record every
changed column in VORTA__PARAMETRO_LOG) into OUT_DIR, by default database/sql, and the server's
form of the triggers, postgres/40_parametros_log.sql. Both record the same rows with the same
texts; they differ in how a change pays for them.
"""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
SQL = HERE.parent / "sql"
sys.dont_write_bytecode = True  # the catalogue's modules are imported from the source tree
sys.path.insert(0, str(HERE.parents[1] / "parameters" / "record" / "tools"))
import catalogo_data  # noqa: E402
import gen_catalogo  # noqa: E402

TABLE = "VORTA_VEN__PARAMETROS"
LOGGED_NAME = "VORTA_VEN.PARAMETROS"


def read_columns():
    """[(name, SQL type, kind, rule)] in the order of the table; kind "secret" for passwords."""
    declared = {c["name"]: c for c in gen_catalogo.build()[0]}
    columns = []
    for name, sqltype in catalogo_data.TABLE_TYPES.items():
        c = declared.get(name)
        kind = "secret" if c and c["kind"] == "Password" else (c["kind"] if c else "text")
        columns.append((name, sqltype, kind, rule_of(c) if c else ""))
    missing = sorted(set(declared) - set(catalogo_data.TABLE_TYPES) - {"CODIGO_EMPRESA"})
    if missing:
        raise SystemExit(f"columns without a table type: {missing}")
    return columns


def number(x):
    text = repr(float(x))
    return text[:-2] if text.endswith(".0") else text


def rule_of(c):
    """The CHECK of a column's declared rule; empty when the type says all there is."""
    name, sqltype = c["name"], c["sqltype"]
    numeric = sqltype.startswith("NUMBER")

    def lit(value):
        if numeric:
            float(value)  # a numeric column's values are numbers
            return value
        return "'" + value.replace("'", "''") + "'"

    parts = []
    if c["kind"] in ("Flag", "FlagValues"):
        parts.append(f"{name} IN ({lit(c['checked'])}, {lit(c['unchecked'])})")
    elif c["kind"] in ("Choice", "List") and c["values"]:
        items = [v for v, _ in c["values"]]
        # A new row's starting value that no item stands for (the ERP starts a row so, and the
        # screen shows no item chosen until the user picks one) is the program's own.
        if c["newrow"] and c["newrow"] not in items:
            items.append(c["newrow"])
        parts.append(f"{name} IN ({', '.join(lit(v) for v in items)})")
    if c["kind"] == "DayFraction":
        parts.append(f"{name} >= 0 AND {name} < 1")
    if c["least"] is not None:
        parts.append(f"{name} >= {number(c['least'])}")
    if c["greatest"] is not None:
        parts.append(f"{name} <= {number(c['greatest'])}")
    if c["kind"] == "Number" and sqltype == "NUMBER":
        # No more digits than a number of the program keeps exactly.
        if c["least"] is None or c["greatest"] is None:
            parts.append(f"ABS({name}) < 1e15")
        if c["decimals"] == 0:
            parts.append(f"{name} = ROUND({name})")
    if c["width"]:
        parts.append(f"LENGTH({name}) <= {c['width']}")
    return " AND ".join(parts)


# The save asks, for each kind of scheduled job, which other company uses it (its flag, the
# first company by code) and which job a row names; whether another company integrates with Safe
# Trace. Indexed, each is a look-up whatever the number of companies.
INDEXED = [
    ("FLAG_JOB", ["NOTIFICAR_TITULO_VENCENDO", "CANCELAR_AUT_PEDIDOS", "ATIVA_POLITICA_PONTUALIDADE",
                  "PROCESSA_BLOQUEIO_INATIVIDADE", "PROCESSA_BLOQUEIO_AUTOMATICO",
                  "PROCESSA_MAIOR_ACUMULO", "INTEGRA_SAFE_TRACE"]),
    ("NUMERO_JOB", ["NUMERO_JOB_CANCEL_PEDIDO", "NUMERO_JOB_PONTUALIDADE", "NUMERO_JOB_INATIVIDADE",
                    "NUMERO_JOB_INADIMPLENCIA", "NUMERO_JOB_MAIOR_ACUMULO",
                    "NUMERO_JOB_MAIOR_EXPOSICAO"]),
]


def index_sql(columns):
    names = {name for name, _, _, _ in columns}
    out = []
    for what, indexed in INDEXED:
        for n, name in enumerate(indexed, 1):
            if name not in names:
                raise SystemExit(f"indexed column not in the table: {name}")
            # A flag's companies in code order; a job number alone.
            key = f"{name}, CODIGO_EMPRESA" if what == "FLAG_JOB" else name
            out.append(f"CREATE INDEX {TABLE}_{what}_{n} ON {TABLE} ({key});")
    return "\n".join(out) + "\n"


def table_sql(columns):
    out = [
        "-- Generated by database/tools/generate_parametros.py from the column catalogue; do not edit.",
        "-- One parameter row per company of the sales module; each column keeps its declared rule.",
        f"CREATE TABLE {TABLE} (",
        "  CODIGO_EMPRESA NUMBER(10) NOT NULL PRIMARY KEY REFERENCES VORTA_FIS__EMPRESA (CODIGO_EMPRESA),",
    ]
    body = [f"  {name} {sqltype}" + (f" CHECK ({rule})" if rule else "")
            for name, sqltype, _, rule in columns]
    out.append(",\n".join(body))
    out.append(");")
    return "\n".join(out) + "\n" + index_sql(columns)


LOG_COLUMNS = "USUARIO, DATA_ALTERACAO, NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, VALOR_ATUAL"
LOG_KEY = "'CODIGO_EMPRESA: ' || NEW.CODIGO_EMPRESA"
HEADER = [
    "-- Generated by database/tools/generate_parametros.py from the column catalogue; do not edit.",
    "-- The ERP's parameter change log: one row per stored column that a change touches, with the",
    "-- user, the time, the row's key and the new value.",
]
FILE_FORM = "-- The embedded file's form: a change pays for the columns it sets, a trigger for each."
SERVER_FORM = ("-- The server's form (each trigger becomes a trigger function when the database is "
               "built): one\n-- statement over every column.")


def value_expr(name, kind):
    # Integration passwords are read by outside services and stay stored in clear, but the change
    # log must not repeat them: it records that they changed, never what they became.
    if kind == "secret":
        return f"CASE WHEN NEW.{name} IS NULL THEN NULL ELSE '********' END"
    return f"NEW.{name}"


def logged(columns):
    """[(name, kind)] of every column the log records, the key first."""
    return [("CODIGO_EMPRESA", "ref")] + [(n, k) for n, _, k, _ in columns]


def log_sql(columns):
    """The embedded file's triggers.

    SQLite compiles the program of every trigger a statement may fire into the statement itself:
    one trigger over all the columns made every UPDATE of the row, of one column or many, prepare
    and run the work of all of them. A trigger per column, fired only by an UPDATE that sets its
    column (AFTER UPDATE OF; its WHEN skips a column set to the value it had), costs an UPDATE the
    columns it names. A new row records its filled columns in one statement over a list of them,
    which compiles to far less than a statement per column.
    """
    out = HEADER + [FILE_FORM]
    out.append(f"CREATE TRIGGER {TABLE}_LOG_INS AFTER INSERT ON {TABLE} FOR EACH ROW BEGIN")
    out.append(f"  INSERT INTO VORTA__PARAMETRO_LOG ({LOG_COLUMNS})")
    out.append(f"  SELECT ORA_USER(), SYSDATE(), '{LOGGED_NAME}', NOME, {LOG_KEY}, VALOR")
    # The first row names the columns (SQLite takes no names for a VALUES list in a trigger).
    (first, kind), *rest = logged(columns)
    out.append(f"    FROM (SELECT '{first}' AS NOME, {value_expr(first, kind)} AS VALOR "
               "UNION ALL VALUES")
    rows = [f"      ('{n}', {value_expr(n, k)})" for n, k in rest]
    out.append(",\n".join(rows) + ")")
    out.append("   WHERE VALOR IS NOT NULL;")
    out.append("END;")
    # SQLite fires the triggers of a statement last made first: made from the last column back,
    # they record the columns of one change in the order of the table.
    for n, k in reversed(logged(columns)):
        out.append("")
        out.append(f"CREATE TRIGGER {TABLE}_LOG_UPD_{n} AFTER UPDATE OF {n} ON {TABLE} "
                   "FOR EACH ROW")
        out.append(f"WHEN OLD.{n} IS NOT NEW.{n} BEGIN")
        out.append(f"  INSERT INTO VORTA__PARAMETRO_LOG ({LOG_COLUMNS})")
        out.append(f"  VALUES (ORA_USER(), SYSDATE(), '{LOGGED_NAME}', '{n}', {LOG_KEY}, "
                   f"{value_expr(n, k)});")
        out.append("END;")
    return "\n".join(out) + "\n"


def server_log_sql(columns):
    """The server's triggers, written as the embedded scripts write a trigger (PostgresScript
    makes each a trigger function and "IS NOT" its IS DISTINCT FROM).

    Each statement of a trigger function is parsed and planned in every session and run as a
    statement of its own for every change, so the server pays for statements, not for columns:
    each trigger is one INSERT over a list of all the columns, with whether each one changed
    (compared as values of its type: 1.5 and 1.50 are one number) and its new value as text, the
    text the log's column makes of the value itself (a NUMBER(15,2) keeps its two decimals). The
    rows are formed in the order of the table, and inserted so.
    """
    every = logged(columns)
    out = HEADER + [SERVER_FORM]
    out.append(f"CREATE TRIGGER {TABLE}_LOG_INS AFTER INSERT ON {TABLE} FOR EACH ROW BEGIN")
    out.append(f"  INSERT INTO VORTA__PARAMETRO_LOG ({LOG_COLUMNS})")
    out.append(f"  SELECT ORA_USER(), SYSDATE(), '{LOGGED_NAME}', C.NOME, {LOG_KEY}, C.VALOR")
    out.append("    FROM (VALUES")
    rows = [f"      ('{n}', CAST({value_expr(n, k)} AS TEXT))" for n, k in every]
    out.append(",\n".join(rows) + ") C (NOME, VALOR)")
    out.append("   WHERE C.VALOR IS NOT NULL;")
    out.append("END;")
    out.append("")
    out.append(f"CREATE TRIGGER {TABLE}_LOG_UPD AFTER UPDATE ON {TABLE} FOR EACH ROW BEGIN")
    out.append(f"  INSERT INTO VORTA__PARAMETRO_LOG ({LOG_COLUMNS})")
    out.append(f"  SELECT ORA_USER(), SYSDATE(), '{LOGGED_NAME}', C.NOME, {LOG_KEY}, C.VALOR")
    out.append("    FROM (VALUES")
    rows = [f"      ('{n}', OLD.{n} IS NOT NEW.{n}, CAST({value_expr(n, k)} AS TEXT))"
            for n, k in every]
    out.append(",\n".join(rows) + ") C (NOME, MUDOU, VALOR)")
    out.append("   WHERE C.MUDOU;")
    out.append("END;")
    # Its plan does not depend on the values (every column's row is formed, then filtered), so
    # the session keeps one from the first change instead of planning each of the next ones anew.
    out.append(f"ALTER FUNCTION {TABLE}_LOG_UPD() SET plan_cache_mode = force_generic_plan;")
    return "\n".join(out) + "\n"


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else SQL
    columns = read_columns()
    (out / "20_parametros.sql").write_text(table_sql(columns), encoding="utf-8")
    (out / "40_parametros_log.sql").write_text(log_sql(columns), encoding="utf-8")
    (out / "postgres").mkdir(exist_ok=True)
    (out / "postgres" / "40_parametros_log.sql").write_text(server_log_sql(columns),
                                                            encoding="utf-8")
    print(f"{len(columns) + 1} columns")


if __name__ == "__main__":
    main()
