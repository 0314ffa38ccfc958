#!/usr/bin/env python3
"""Generates the column table of ParametrosCatalogo.cpp from catalogo_data.py beside it.

Usage: gen_catalogo.py [OUT_DIR]

catalogo_data.py lists the stored columns of the parameter row by editor tab, the columns that no
tab edits, the look-up joins of the browse query, the columns read with a starting value, the
display formats, the limits of numbers, the starting values of a new row and what a company may
not take from another. Only the region between the GENERATED markers of ParametrosCatalogo.cpp is
rewritten; the result goes to OUT_DIR (by default the folder of the committed file).

Decisions that the data does not settle by itself are kept in the OVERRIDES below, each with its
reason, so that regenerating keeps them.
"""

import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # the data modules are imported from the source tree
sys.path.insert(0, str(HERE))
import catalogo_data  # noqa: E402

SOURCE = HERE.parent / "ParametrosCatalogo.cpp"
BEGIN = "// BEGIN GENERATED COLUMN TABLE"
END = "// END GENERATED COLUMN TABLE"

TABS = [
    ("Parâmetros Gerais", "Gerais"),
    ("Estoque", "Estoque"),
    ("Pedido", "Pedido"),
    ("Faturamento", "Faturamento"),
    ("Frete", "Frete"),
    ("Expedição", "Expedicao"),
    ("Recepção de Produtos", "RecepcaoProdutos"),
    ("ICMS", "Icms"),
    ("Crédito e Cobrança", "CreditoCobranca"),
    ("Certificado Inspeção Sanitária", "CertificadoInspecao"),
    ("Devolução Nota de Saída", "DevolucaoNotaSaida"),
    ("Integração", "Integracao"),
]
TAB_ENUM = {caption: enum for caption, enum in TABS}

# --- Overrides -------------------------------------------------------------------------------

# Invoice-type radio of the billing grid: the design gave "Entrada" and "Ambas" the same stored
# value; each item keeps a value of its own ("Ambas" keeps 3, so existing rows read as before).
IMPRIME_TIPO_NOTA_VALUES = [("0", "Branco"), ("1", "Saída"), ("2", "Entrada"), ("3", "Ambas")]

# Lists whose items are given with the billing grid, not in the catalogue rows.
LIST_VALUES = {
    "CASA_DECIMAL_PESO_NFE": [(v, v) for v in "0123"],
    "CASA_DECIMAL_QUANTIDADE_NFE": [(v, v) for v in "012345"],
}

# Lists filled from a table or view: where the value comes from (table, key column).
LIST_SOURCES = {
    "FRETE_PADRAO": ("VORTA_FIS.MODALIDADE_FRETE_NFE", "CODIGO_MODALIDADE_FRETE"),
    "TIPO_CARGA": ("VORTA_FIS.V_TIPO_CARGA", "Código"),
    "SEQ_PRODUTO_PREDOMINANTE": ("VORTA_VEN.V_PRODUTO", "SEQUENCIAL_PRODUTO"),
    "ID_LAYOUT_ETQ_CLIENTE": ("VORTA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP"),
}

# The freight-bill categories hold inbound-invoice categories: the editor that sets them and the
# save that checks them both use that table, so the catalogue's order-category reference is not kept.
REF_OVERRIDES = {
    "CATEGORIA_FRETE_VENDA": ("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA"),
    "CATEGORIA_FRETE_TRANSFERENCIA": ("VORTA_MAT.CATEGORIA_NOTA_ENTRADA",
                                      "SEQUENCIAL_CATEGORIA_ENTRADA"),
}

# Key columns of referenced tables that the look-up table of the browse query does not join.
EXTRA_KEYS = {
    "DBA_JOBS": "JOB",
}

# Columns that no tab edits and whose kind the data gives only as "as named" (flags, numbers
# and references); references take their table from the look-up joins.
UNEDITED_FLAGS = {"BLOQUEIO_CLIENTE_NOVO", "VERIFICA_ESTOQUE", "DESCONTO_FRETE_ITEM",
                  "VALIDAR_PRODUCAO_EXPEDICAO", "UTILIZA_CALCULO_ICMS_FRETE",
                  "LIBERA_PRECO_ALTERACAO_PEDIDO"}
UNEDITED_NUMBERS = {"VALOR_MINIMO_BOLETO", "TAXA_ADICIONAL"}
UNEDITED_TEXT_PREFIX = "ALMOXARIFADO_LABEL_"  # the captions of the ten product warehouses

# Codes that may carry leading zeros are stored as text.
TEXT_LISTS = {"FRETE_PADRAO", "TIPO_CARGA", "LAYOUT_INTEGRACAO", "TIPO_MONITORAMENTO"}


# --- Reading the data ------------------------------------------------------------------------

def unquote(s):
    return s.replace('\\"', '"')


QUOTED = r'"((?:[^"\\]|\\.)*)"'


def parse_pairs(text):
    """'1 "Sim", 0 "Não"' or '"R" "RAVEX 1.0", ...' -> [(value, label)]."""
    pairs = []
    for item in re.finditer(r'(?:' + QUOTED + r'|([A-Za-z0-9]+))\s+' + QUOTED, text):
        value = item.group(1) if item.group(1) is not None else item.group(2)
        pairs.append((unquote(value), unquote(item.group(3))))
    return pairs


def parse_kind(column, kind):
    """Returns (kind enum, values, checked, unchecked, ref table)."""
    kind = kind.strip()
    if kind == "flag":
        return "Flag", [], "1", "0", ""
    m = re.fullmatch(r"flag (\w+)/(\w+)", kind)
    if m:
        return "FlagValues", [], m.group(1), m.group(2), ""
    if kind.startswith("choice"):
        if column == "IMPRIME_TIPO_NOTA":
            return "Choice", IMPRIME_TIPO_NOTA_VALUES, "", "", ""
        values = parse_pairs(kind[len("choice"):])
        assert values, (column, kind)
        return "Choice", values, "", "", ""
    if kind.startswith("list:"):
        body = kind[len("list:"):]
        if column in LIST_SOURCES:
            # The items are rows of a table that other screens add to and remove from; the codes
            # quoted with the catalogue row are only today's rows.
            return "List", [], "", "", ""
        values = parse_pairs(body)
        assert values, (column, kind)
        return "List", values, "", "", ""
    if kind == "number (list)":
        return "List", LIST_VALUES[column], "", "", ""
    if "chosen from a list" in kind:
        return "List", [], "", "", ""
    m = re.fullmatch(r"ref ([A-Z_.]+)", kind)
    if m:
        if m.group(1) == "DBA_JOBS":
            return "JobNumber", [], "", "", "DBA_JOBS"
        return "Reference", [], "", "", m.group(1)
    simple = {
        "number": "Number",
        "text": "Text",
        "text (multi-line)": "Memo",
        "text (password)": "Password",
        "date": "Date",
        "time": "Time",
        "time of day as a fraction of a day": "DayFraction",
        "number (job)": "JobNumber",
    }
    assert kind in simple, (column, kind)
    if simple[kind] == "JobNumber":
        return "JobNumber", [], "", "", "DBA_JOBS"
    return simple[kind], [], "", "", ""


def table_types():
    """{column: SQL type} of the parameter table; the key is NUMBER(10)."""
    types = {"CODIGO_EMPRESA": "NUMBER(10)"}
    types.update(catalogo_data.TABLE_TYPES)
    return types


def size_of(sqltype):
    """(width, digits, decimals) of a table type: VARCHAR2(n) holds n characters, NUMBER(p[,s])
    p digits of which s decimals; 0 digits and -1 decimals where the type sets no limit."""
    m = re.fullmatch(r"VARCHAR2\((\d+)\)", sqltype)
    if m:
        return int(m.group(1)), 0, -1
    m = re.fullmatch(r"NUMBER\((\d+)(?:,(\d+))?\)", sqltype)
    if m:
        return 0, int(m.group(1)), int(m.group(2) or 0)
    assert sqltype in ("NUMBER", "DATE", "CLOB"), sqltype
    return 0, 0, -1


def number(x):
    text = repr(float(x))
    return text[:-2] if text.endswith(".0") else text


def build():
    """The catalogue as the generators use it: (columns, look-ups)."""
    lookups = {column: (table, key, inner, list(fields))
               for column, table, key, inner, fields in catalogo_data.LOOKUPS}
    read_defaults = catalogo_data.READ_DEFAULTS
    display_formats = catalogo_data.DISPLAY_FORMATS
    for column, (table, key) in REF_OVERRIDES.items():
        _t, _k, inner, fields = lookups[column]
        lookups[column] = (table, key, inner, fields)
    table_keys = dict(EXTRA_KEYS)
    for table, key, _inner, _fields in lookups.values():
        table_keys.setdefault(table, key)

    types = table_types()
    columns = []
    for name, tab, sub, caption, kind_text in catalogo_data.COLUMNS:
        assert tab in TAB_ENUM.values() or tab == "NotOnTab", (name, tab)
        if kind_text == "as named":
            if name in UNEDITED_FLAGS:
                kind_text = "flag"
            elif name in UNEDITED_NUMBERS:
                kind_text = "number"
            elif name.startswith(UNEDITED_TEXT_PREFIX):
                kind_text = "text"
            else:
                kind_text = "ref " + lookups[name][0]
        kind, values, checked, unchecked, ref = parse_kind(name, kind_text)
        columns.append(dict(name=name, tab=tab, sub=sub, caption=caption, kind=kind,
                            values=values, checked=checked, unchecked=unchecked, ref=ref))

    names = [c["name"] for c in columns]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    assert not duplicates, duplicates

    for c in columns:
        name = c["name"]
        key = ""
        if c["kind"] in ("Reference", "JobNumber") and c["ref"]:
            if name in REF_OVERRIDES:
                c["ref"], key = REF_OVERRIDES[name]
            elif name in lookups:
                assert lookups[name][0] == c["ref"], (name, lookups[name][0], c["ref"])
                key = lookups[name][1]
            else:
                key = table_keys[c["ref"]]
        if c["kind"] == "List" and name in LIST_SOURCES:
            c["ref"], key = LIST_SOURCES[name]
        c["key"] = key
        c["type"] = value_type(c)
        c["format"] = display_formats.get(name, "")
        c["default"] = read_defaults.get(name, "")
        c["sqltype"] = types[name]
        c["width"], c["digits"], c["decimals"] = size_of(types[name])
        least, greatest, whole = catalogo_data.LIMITS.get(name, (None, None, False))
        if whole:
            c["decimals"] = 0
        c["least"], c["greatest"] = least, greatest
        assert c["kind"] == "Number" or name not in catalogo_data.LIMITS, name
    for name in list(display_formats) + list(read_defaults) + list(catalogo_data.LIMITS):
        assert name in names, name
    new_row_defaults(columns)
    not_copied(columns)
    return columns, lookups


def new_row_defaults(columns):
    """Sets c["newrow"], the starting value of a new row as text ("" for none)."""
    defaults = catalogo_data.NEW_ROW_DEFAULTS
    by_name = {c["name"]: c for c in columns}
    for name in defaults:
        assert name in by_name, name
    for c in columns:
        value = defaults.get(c["name"])
        if value is None:
            c["newrow"] = ""
        elif isinstance(value, str):
            # A text starts a text column only; numbers are written as numbers.
            assert value and c["type"] in ("Text", "LargeText"), (c["name"], value)
            c["newrow"] = value
        else:
            c["newrow"] = number(value)


def not_copied(columns):
    """Sets c["copiavel"]: whether a company may take the column's value from another."""
    groups = catalogo_data.NOT_COPIED
    excluded = set()
    for reason, names in groups.items():
        assert not excluded & names, (reason, excluded & names)
        excluded |= names
    by_name = {c["name"]: c for c in columns}
    for name in excluded:
        assert name in by_name, name
    # Whatever names a company, a job or a password can never be carried: a new column of these
    # kinds must be declared with its reason.
    for c in columns:
        own = (c["kind"] in ("Password", "JobNumber")
               or c["ref"].upper() == "VORTA_FIS.EMPRESA")
        assert not own or c["name"] in excluded, ("declare in NOT_COPIED", c["name"])
        c["copiavel"] = c["name"] not in excluded


def main():
    out_dir = Path(sys.argv[1]) if len(sys.argv) > 1 else SOURCE.parent
    columns, lookups = build()
    out_path = out_dir / SOURCE.name
    write_output(out_path, columns, lookups)
    print(f"{len(columns)} columns, {len(lookups)} look-ups written to {out_path}")


def value_type(c):
    kind = c["kind"]
    if kind in ("Flag", "Number", "DayFraction", "JobNumber", "Reference"):
        return "Number"
    if kind in ("Text", "Password", "FlagValues"):
        return "Text"
    if kind == "Memo":
        return "LargeText"
    if kind in ("Date", "Time"):
        return "DateTime"
    if c["name"] in TEXT_LISTS:
        return "Text"
    if kind in ("Choice", "List"):
        if all(v.isdigit() for v, _ in c["values"]):
            return "Number"
        return "Text"
    raise AssertionError(c)


# --- Output ----------------------------------------------------------------------------------

def lit(s):
    return 'u"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"' if s else "{}"


def ident(name):
    return "k" + "".join(p.capitalize() for p in name.split("_"))


def fields(pairs):
    """Designated initializers of the fields that are set: [(name, C++ text or None)]."""
    return "{" + ", ".join(f".{n} = {v}" for n, v in pairs if v not in (None, "{}")) + "}"


def stored_values(values):
    return ", ".join(fields([("value", lit(v)), ("label", lit(l))]) for v, l in values)


def write_output(path, columns, lookups):
    out = [BEGIN, "// Regenerate with tools/gen_catalogo.py; edits between the markers are lost.", ""]

    out.append("// Stored values of the choices and lists, in the order the editor shows them.")
    for c in columns:
        if c["values"]:
            out.append(f"constexpr StoredValue {ident(c['name'])}[] = {{{stored_values(c['values'])}}};")
    out.append("")

    out.append("// Description columns read through each look-up join of the browse query.")
    for column, (_t, _k, _i, shown) in lookups.items():
        if shown:
            items = ", ".join(fields([("name", lit(n)), ("source", lit(s))]) for n, s in shown)
            out.append(f"constexpr LookupField {ident(column)}Shown[] = {{{items}}};")
    out.append("")

    out.append("// Every stored column of the parameter row, grouped by editor tab in the editor's order.")
    out.append("constexpr ColumnInfo kColumns[] = {")
    for c in columns:
        out.append("    " + fields([
            ("name", lit(c["name"])), ("tab", f"ParamTab::{c['tab']}"), ("subTab", lit(c["sub"])),
            ("caption", lit(c["caption"])), ("kind", f"ColumnKind::{c['kind']}"),
            ("valueType", f"ValueType::{c['type']}"),
            ("values", ident(c["name"]) if c["values"] else None),
            ("checkedValue", lit(c["checked"])), ("uncheckedValue", lit(c["unchecked"])),
            ("refTable", lit(c["ref"])), ("refKey", lit(c["key"])),
            ("displayFormat", lit(c["format"])), ("readDefault", lit(c["default"])),
            ("sqlType", lit(c["sqltype"])), ("width", str(c["width"]) if c["width"] else None),
            ("digits", str(c["digits"]) if c["digits"] else None),
            ("decimals", str(c["decimals"]) if c["decimals"] >= 0 else None),
            ("least", number(c["least"]) if c["least"] is not None else None),
            ("greatest", number(c["greatest"]) if c["greatest"] is not None else None),
            ("newRowDefault", lit(c["newrow"])),
            ("copiavel", None if c["copiavel"] else "false")]) + ",")
    out.append("};")
    out.append("")

    order = sorted(range(len(columns)), key=lambda i: columns[i]["name"])
    out.append("// Positions in kColumns in ascending order of name, for the binary search of FindColumn.")
    out.append("constexpr std::uint16_t kByName[] = {")
    for i in range(0, len(order), 16):
        out.append("    " + ", ".join(str(x) for x in order[i:i + 16]) + ",")
    out.append("};")
    out.append("")

    out.append("// First position in kColumns of each tab, in the order of ParamTab, and the end.")
    starts = []
    for enum in [e for _c, e in TABS] + ["NotOnTab"]:
        starts.append(next(i for i, c in enumerate(columns) if c["tab"] == enum))
    tabs_seen = [c["tab"] for c in columns]
    assert tabs_seen == sorted(tabs_seen, key=lambda t: [e for _c, e in TABS + [("", "NotOnTab")]].index(t))
    out.append("constexpr std::uint16_t kTabStart[] = {" + ", ".join(map(str, starts + [len(columns)])) + "};")
    out.append("")

    out.append("// Look-up joins of the browse query.")
    out.append("constexpr LookupJoin kLookups[] = {")
    for column, (table, key, inner, shown) in lookups.items():
        out.append("    " + fields([
            ("column", lit(column)), ("table", lit(table)), ("key", lit(key)),
            ("innerJoin", "true" if inner else None),
            ("shown", f"{ident(column)}Shown" if shown else None)]) + ",")
    out.append("};")
    out.append(END)

    source = SOURCE.read_text(encoding="utf-8")
    head, rest = source.split(BEGIN, 1)
    _old, tail = rest.split(END, 1)
    path.write_text(head + "\n".join(out) + tail, encoding="utf-8")


if __name__ == "__main__":
    main()
