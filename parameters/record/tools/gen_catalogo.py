#!/usr/bin/env python3
"""Generates the column table of ParametrosCatalogo.cpp from the catalogue text.

Usage: gen_catalogo.py CATALOGUE_TEXT [ParametrosCatalogo.cpp]

The catalogue text is the markdown description of the parameter row: the tables of stored columns
by editor tab ("Columns edited on the tab ..."), the table of columns that no tab edits, the
look-up table of the browse query, the columns read with a starting value and the display
formats. Only the region between the GENERATED markers of the .cpp is rewritten; the program
itself never reads the catalogue text.

Decisions that the catalogue text does not settle by itself are kept in the OVERRIDES below, each
with its reason, so that regenerating keeps them.
"""

import re
import sys
from pathlib import Path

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

# Columns that no tab edits and whose kind the catalogue gives only as "as named (flags, numbers
# and references)"; references take their table from the look-up table.
UNEDITED_FLAGS = {"BLOQUEIO_CLIENTE_NOVO", "VERIFICA_ESTOQUE", "DESCONTO_FRETE_ITEM",
                  "VALIDAR_PRODUCAO_EXPEDICAO", "UTILIZA_CALCULO_ICMS_FRETE",
                  "LIBERA_PRECO_ALTERACAO_PEDIDO"}
UNEDITED_NUMBERS = {"VALOR_MINIMO_BOLETO", "TAXA_ADICIONAL"}
UNEDITED_TEXT_PREFIX = "ALMOXARIFADO_LABEL_"  # the captions of the ten product warehouses

# Codes that may carry leading zeros are stored as text.
TEXT_LISTS = {"FRETE_PADRAO", "TIPO_CARGA", "LAYOUT_INTEGRACAO", "TIPO_MONITORAMENTO"}


# --- Parsing ---------------------------------------------------------------------------------

def unquote(s):
    return s.replace('\\"', '"')


def section(lines, title):
    """The lines of the chapter whose heading ends with `title`, up to the next chapter."""
    start = next(i for i, l in enumerate(lines) if l.startswith("# ") and l.endswith(title))
    end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("# ")), len(lines))
    return lines[start:end]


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


def expand_names(cell):
    """'`A_1` to `A_10`, `B`' -> ['A_1', ..., 'A_10', 'B']."""
    names = []
    for piece in cell.split(","):
        piece = piece.strip()
        m = re.fullmatch(r"`([A-Z_]+?)(\d+)` to `([A-Z_]+?)(\d+)`", piece)
        if m:
            assert m.group(1) == m.group(3)
            names += [f"{m.group(1)}{i}" for i in range(int(m.group(2)), int(m.group(4)) + 1)]
            continue
        m = re.fullmatch(r"`([A-Z0-9_]+)`", piece)
        assert m, piece
        names.append(m.group(1))
    return names


def parse_lookups(lines):
    """The look-up table of the browse query: column -> (table, key, inner, [(name, source)])."""
    lookups = {}
    in_table = False
    for line in lines:
        if line.startswith("| Stored column | Table joined"):
            in_table = True
            continue
        if in_table and not line.startswith("|"):
            break
        if not in_table or line.startswith("|---"):
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        column = cells[0].strip("`")
        m = re.match(r"`([A-Z_.]+)` \(`([A-Z_]+)`\)(, inner join)?", cells[1])
        assert m, line
        fields = []
        for f in re.finditer(r"`([A-Z0-9_]+)`(?: \(`([A-Z0-9_]+)`\))?", cells[2]):
            fields.append((f.group(1), f.group(2) or f.group(1)))
        if "(see below)" in cells[2]:
            fields = []  # a derived text, not a plain column of the joined table
        lookups[column] = (m.group(1), m.group(2), bool(m.group(3)), fields)
    return lookups


def parse_read_defaults(lines):
    text = next(l for l in lines if l.startswith("*Columns with a starting value on reading.*"))
    text = text.split(":", 1)[1]
    defaults = {}
    for m in re.finditer(r'`([A-Z0-9_]+)` ("[^"]*"|[0-9]+(?:\.[0-9]+)?)', text):
        defaults[m.group(1)] = m.group(2).strip('"')
    return defaults


def parse_display_formats(lines):
    text = next(l for l in lines if l.startswith("*Display formats*"))
    text = text.split(":", 1)[1]
    formats = {}
    for group in text.split(";"):
        fmt = re.search(r'"([^"]*)"', group)
        for name in re.findall(r"`([A-Z0-9_]+)`", group):
            formats[name] = fmt.group(1)
    return formats


def main():
    text_path = Path(sys.argv[1])
    out_path = Path(sys.argv[2]) if len(sys.argv) > 2 else Path(__file__).parent.parent / "ParametrosCatalogo.cpp"
    lines = text_path.read_text(encoding="utf-8").splitlines()

    record = section(lines, ": Parameter record and browse screen")
    lookups = parse_lookups(record)
    read_defaults = parse_read_defaults(record)
    display_formats = parse_display_formats(record)
    for column, (table, key) in REF_OVERRIDES.items():
        _t, _k, inner, fields = lookups[column]
        lookups[column] = (table, key, inner, fields)
    table_keys = dict(EXTRA_KEYS)
    for table, key, _inner, _fields in lookups.values():
        table_keys.setdefault(table, key)

    catalogue = section(lines, ": Parameter column catalogue")
    columns = []
    tab = None
    unedited = False
    for line in catalogue:
        m = re.match(r'Columns edited on the tab "(.*)":', line)
        if m:
            tab = TAB_ENUM[m.group(1)]
            continue
        if line.startswith("Columns not edited on a tab"):
            tab, unedited = "NotOnTab", True
            continue
        if not line.startswith("| `"):
            continue
        # Kinds keep their escaped quotes for parse_pairs; captions are unescaped below.
        cells = [c.strip() for c in line.strip()[1:-1].split("|")]
        if not unedited:
            assert len(cells) == 4, line
            name = cells[0].strip("`")
            caption = cells[2]
            if caption:
                assert caption.startswith('"') and caption.endswith('"'), line
                caption = unquote(caption[1:-1])
            kind, values, checked, unchecked, ref = parse_kind(name, cells[3])
            columns.append(dict(name=name, tab=tab, sub=cells[1], caption=caption, kind=kind,
                                values=values, checked=checked, unchecked=unchecked, ref=ref))
            continue
        assert len(cells) == 3, line
        names = expand_names(cells[0])
        kinds = [k.strip() for k in cells[1].split(",")]
        if len(kinds) != len(names):
            kinds = [cells[1].strip()] * len(names)
        for name, kind_text in zip(names, kinds):
            if kind_text.startswith("as named"):
                if name in UNEDITED_FLAGS:
                    kind_text = "flag"
                elif name in UNEDITED_NUMBERS:
                    kind_text = "number"
                elif name.startswith(UNEDITED_TEXT_PREFIX):
                    kind_text = "text"
                else:
                    kind_text = "ref " + lookups[name][0]
            kind, values, checked, unchecked, ref = parse_kind(name, kind_text)
            columns.append(dict(name=name, tab=tab, sub="", caption="", kind=kind, values=values,
                                checked=checked, unchecked=unchecked, ref=ref))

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
    for name in list(display_formats) + list(read_defaults):
        assert name in names, name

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


def write_output(path, columns, lookups):
    out = [BEGIN, "// Regenerate with tools/gen_catalogo.py; edits between the markers are lost.", ""]

    out.append("// Stored values of the choices and lists, in the order the editor shows them.")
    for c in columns:
        if c["values"]:
            items = ", ".join(f"{{{lit(v)}, {lit(l)}}}" for v, l in c["values"])
            out.append(f"constexpr StoredValue {ident(c['name'])}[] = {{{items}}};")
    out.append("")

    out.append("// Description columns read through each look-up join of the browse query.")
    for column, (_t, _k, _i, fields) in lookups.items():
        if fields:
            items = ", ".join(f"{{{lit(n)}, {lit(s)}}}" for n, s in fields)
            out.append(f"constexpr LookupField {ident(column)}Shown[] = {{{items}}};")
    out.append("")

    out.append("// Every stored column of the parameter row, grouped by editor tab in the editor's order.")
    out.append("// name, tab, sub-tab, caption, kind, value type, stored values, checked, unchecked,")
    out.append("// referenced table, its key column, editor control, display format, value read for null")
    out.append("constexpr ColumnInfo kColumns[] = {")
    for c in columns:
        values = ident(c["name"]) if c["values"] else "{}"
        out.append(
            f"    {{{lit(c['name'])}, ParamTab::{c['tab']}, {lit(c['sub'])}, {lit(c['caption'])},\n"
            f"     ColumnKind::{c['kind']}, ValueType::{c['type']}, {values}, {lit(c['checked'])}, "
            f"{lit(c['unchecked'])}, {lit(c['ref'])}, {lit(c['key'])}, {{}}, {lit(c['format'])}, "
            f"{lit(c['default'])}}},")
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

    out.append("// Look-up joins of the browse query: stored column, table, key column, inner join, shown.")
    out.append("constexpr LookupJoin kLookups[] = {")
    for column, (table, key, inner, fields) in lookups.items():
        shown = f"{ident(column)}Shown" if fields else "{}"
        out.append(f"    {{{lit(column)}, {lit(table)}, {lit(key)}, {'true' if inner else 'false'}, {shown}}},")
    out.append("};")
    out.append(END)

    source = path.read_text(encoding="utf-8")
    head, rest = source.split(BEGIN, 1)
    _old, tail = rest.split(END, 1)
    path.write_text(head + "\n".join(out) + tail, encoding="utf-8")


if __name__ == "__main__":
    main()
