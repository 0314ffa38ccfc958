/*
 * Builds one flat list of the editor's settings from its layout tables and the column catalogue,
 * then searches it, shows stored values as text and compares them. The list is made once, on the
 * first call of Editor(), from controls and property-grid rows. Captions are completed,
 * look-alikes told apart, the list sorted by tab and the search keys folded, in that order, since
 * each step reads what the one before it left. Lookups hand out pointers into that list. The free
 * functions take such an entry and let its form decide how a value reads, while comparisons rest
 * on a normalised text of what is stored.
 */
#include "parameters/editor/IndiceParametros.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "parameters/editor/EditorLayout.h"
#include "parameters/editor/PropertyGrids.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/PtBr.h"
#include "platform/db/Query.h"
#include "platform/ui/Formats.h"

namespace erp::parameters {
namespace {

using erp::db::Value;

// Paths are joined with this and cut with it again when a setting without caption takes the last
// part of its path as its name, so both uses must keep the same separator.
const QString kSeparador = kSeparadorLugar.toString();
// The length is fixed, so the mask does not tell how long the password is. Two different passwords
// therefore read alike, and a comparison has to use the stored values.
const QString kSenhaMascarada = QStringLiteral("********");

// Decides which controls become settings by themselves. A property grid is refused here because
// the constructor turns its rows into settings one by one.
bool EhControleDeValor(const ControlInfo& c) {
  switch (c.kind) {
    case ControlKind::Grid:
    case ControlKind::Button:
    case ControlKind::PropertyGrid:
    case ControlKind::DataLabel:
      return false;
    default:
      return !c.column.isEmpty() && !(c.flags & kOtherDataSource);
  }
}

// The stored column of a control: a masked time edit shows a text column and stores the time in
// the first of its further columns.
QString ColunaGravada(const ControlInfo& c) {
  // The control's own column wins when the catalogue knows it. Otherwise the first further column
  // is tried: from "A B" that is "A". When neither is known the own column is kept, and the
  // setting ends up without a catalogue entry, which Comparaveis skips.
  if (FindColumn(c.column)) return c.column.toString();
  const QString mais = c.moreColumns.toString().simplified();
  if (!mais.isEmpty()) {
    const QString primeira = mais.section(u' ', 0, 0);
    if (FindColumn(primeira)) return primeira;
  }
  return c.column.toString();
}

// Nested pages and framed groups from the tab down to the container.
QString CaminhoDe(QStringView container) {
  // Climbs from the container to its parents, prepending, so the outermost caption comes first. It
  // stops at a container lying directly in PageControl1: that is the tab itself, whose caption is
  // kept apart in abaLegenda. Containers without title, or of another kind, add nothing to the
  // path.
  QStringList partes;
  for (const ContainerInfo* c = FindContainer(container); c; c = FindContainer(c->parent)) {
    if (c->parent.isEmpty() || c->parent == u"PageControl1") break;
    const bool temLegenda = c->kind == ContainerKind::Page || c->kind == ContainerKind::GroupBox;
    if (temLegenda && !c->caption.trimmed().isEmpty()) {
      partes.prepend(c->caption.trimmed().toString());
    }
  }
  return partes.join(kSeparador);
}

// The same path, a group the design leaves without title named by the switch that heads it (the
// first check box in it, as the index reads it), so that settings of sibling groups read apart.
QString CaminhoComCabecalhos(QStringView container, const std::vector<Parametro>& todos) {
  // The heading check box must lie directly in the untitled container, not in one nested inside
  // it. The first match in layout order wins, which holds because the list is sorted by tab only
  // after this has run.
  QStringList partes;
  for (const ContainerInfo* c = FindContainer(container); c; c = FindContainer(c->parent)) {
    if (c->parent.isEmpty() || c->parent == u"PageControl1") break;
    if (!c->caption.trimmed().isEmpty()) {
      if (c->kind == ContainerKind::Page || c->kind == ContainerKind::GroupBox) {
        partes.prepend(c->caption.trimmed().toString());
      }
      continue;
    }
    for (const Parametro& q : todos) {
      if (q.controle && q.controle->container == c->name && q.forma == FormaValor::Marca &&
          !q.legenda.isEmpty()) {
        partes.prepend(q.legenda);
        break;
      }
    }
  }
  return partes.join(kSeparador);
}

// Settings that would read alike in the lists (tab, place and caption) are told apart: first by
// the untitled groups they lie in, then by the items of a choice, last by the stored column.
void Distingue(std::vector<Parametro>& todos) {
  // What the user would see of a setting, as one key. The line breaks keep the parts from running
  // together, so "A" + "BC" and "AB" + "C" stay different.
  const auto leitura = [](const Parametro& p) {
    return QString::number(static_cast<int>(p.aba)) + u'\n' + p.pagina + u'\n' + p.legenda;
  };
  // The counts are taken afresh in each pass, so a setting that an earlier pass already made
  // unique is left alone and its caption grows no longer than needed.
  for (int passo = 0; passo < 3; ++passo) {
    QHash<QString, int> vezes;
    for (const Parametro& p : todos) ++vezes[leitura(p)];
    std::vector<QString> caminhos(todos.size());
    for (std::size_t i = 0; i < todos.size(); ++i) {
      Parametro& p = todos[i];
      if (vezes.value(leitura(p)) < 2) continue;
      if (passo == 0 && p.controle) {
        caminhos[i] = CaminhoComCabecalhos(p.controle->container, todos);
      } else if (passo == 1 && p.forma == FormaValor::Opcoes && !p.opcoes.empty()) {
        QStringList itens;
        for (const StoredValue& v : p.opcoes) itens << v.label.toString();
        // A setting "Preço" with the items "Bruto" and "Líquido" becomes "Preço (Bruto ou
        // Líquido)".
        p.legenda += QStringLiteral(" (%1)").arg(itens.join(QStringLiteral(" ou ")));
      } else if (passo == 2) {
        p.legenda += QStringLiteral(" (%1)").arg(p.coluna);
      }
    }
    // The paths are set once every one was read from the captions as they stood.
    for (std::size_t i = 0; i < todos.size(); ++i) {
      if (!caminhos[i].isEmpty()) todos[i].pagina = caminhos[i];
    }
  }
}

// Gives the form a column has by itself; the kind of control or grid row may replace it
// afterwards. For a list, fixed values win over a reference table, and a list with neither is
// plain text.
FormaValor FormaDoCatalogo(const ColumnInfo& info) {
  switch (info.kind) {
    case ColumnKind::Flag:
    case ColumnKind::FlagValues:
      return FormaValor::Marca;
    case ColumnKind::Choice:
      return FormaValor::Opcoes;
    case ColumnKind::List:
      if (!info.values.empty()) return FormaValor::Opcoes;
      return info.refTable.isEmpty() ? FormaValor::Texto : FormaValor::Referencia;
    case ColumnKind::Reference:
      return FormaValor::Referencia;
    case ColumnKind::JobNumber:
    case ColumnKind::Number:
      return FormaValor::Numero;
    case ColumnKind::Memo:
      return FormaValor::Memo;
    case ColumnKind::Password:
      return FormaValor::Senha;
    case ColumnKind::Date:
      return FormaValor::Data;
    case ColumnKind::Time:
      return FormaValor::Hora;
    case ColumnKind::DayFraction:
      return FormaValor::FracaoDia;
    case ColumnKind::Text:
      break;
  }
  return FormaValor::Texto;
}

// The description column of a reference in the row: the one its control shows, otherwise the
// first one the row reads with the column.
QString DescricaoDe(const QString& coluna, QStringView doControle) {
  // Grid rows pass an empty name and so take the first column shown by the lookup. An empty result
  // means that no description can be read from the row.
  if (!doControle.isEmpty()) return doControle.toString();
  if (const LookupJoin* j = FindLookup(coluna); j && !j->shown.empty()) {
    return j->shown.front().name.toString();
  }
  return {};
}

// The value a check box stores when cleared: the one declared, otherwise 0 beside a ticked 1.
QString Desmarcado(QStringView declarado, const QString& marcado) {
  // With "1" as the ticked value and nothing declared, the cleared value is "0". With "S" it is
  // empty, as no counterpart can be derived.
  if (!declarado.isEmpty()) return declarado.toString();
  return marcado == u"1" ? QStringLiteral("0") : QString();
}

// Needs p.catalogo set, and must run before the switch on the control or row kind: it overwrites
// the form without condition, and the switch then refines it. Options and tick values are filled
// in just where still empty. Without a catalogue entry the setting is left as it is.
void CompletaDoCatalogo(Parametro& p) {
  if (!p.catalogo) return;
  p.forma = FormaDoCatalogo(*p.catalogo);
  if (p.opcoes.empty()) p.opcoes = p.catalogo->values;
  if (p.forma == FormaValor::Marca && p.marcado.isEmpty()) {
    p.marcado = p.catalogo->checkedValue.isEmpty() ? QStringLiteral("1")
                                                   : p.catalogo->checkedValue.toString();
    p.desmarcado = Desmarcado(p.catalogo->uncheckedValue, p.marcado);
  }
}

// The result keeps the address of the control, so the layout table must outlive the index. The
// steps depend on each other: the stored column finds the catalogue entry, which gives the
// fallback caption and the first form, which the control's kind then overrides.
Parametro DoControle(const ControlInfo& c) {
  Parametro p;
  p.alvo = c.name.toString();
  p.coluna = ColunaGravada(c);
  // The shown column and the further ones go into the search key together, so a setting is found
  // by the name of a column it does not store its value in.
  QStringList colunas{c.column.toString()};
  colunas << c.moreColumns.toString().split(u' ', Qt::SkipEmptyParts);
  colunas.removeDuplicates();
  p.colunas = colunas.join(u' ');
  p.aba = TabOf(c);
  p.abaLegenda = TabCaption(p.aba).toString();
  p.pagina = CaminhoDe(c.container);
  p.catalogo = FindColumn(p.coluna);
  p.controle = &c;
  p.legenda = c.caption.trimmed().toString();
  if (p.legenda.isEmpty() && p.catalogo) p.legenda = p.catalogo->caption.trimmed().toString();
  CompletaDoCatalogo(p);
  switch (c.kind) {
    case ControlKind::PasswordEdit:
      p.forma = FormaValor::Senha;
      break;
    case ControlKind::CheckBox:
      p.forma = FormaValor::Marca;
      // The control's own tick values replace those taken from the catalogue, so the text and the
      // comparison follow what the box writes.
      p.marcado = CheckedValue(c).toString();
      p.desmarcado = UncheckedValue(c).toString();
      break;
    case ControlKind::RadioGroup:
      p.forma = FormaValor::Opcoes;
      p.opcoes = RadioItems(c);
      break;
    case ControlKind::MaskedTimeEdit:
      p.forma = FormaValor::FracaoDia;
      break;
    case ControlKind::LookupCodeField:
      p.forma = FormaValor::Referencia;
      break;
    case ControlKind::Memo:
      p.forma = FormaValor::Memo;
      break;
    case ControlKind::DateEdit:
      p.forma = FormaValor::Data;
      break;
    case ControlKind::TimeEdit:
      // A column catalogued as a fraction of a day keeps that form, because MesmoValor treats
      // whole days in it as part of the value, which it does not for a plain hour.
      if (p.forma != FormaValor::FracaoDia) p.forma = FormaValor::Hora;
      break;
    default:
      break;
  }
  // Comes after the switch, as a lookup code field may have become a reference there.
  if (p.forma == FormaValor::Referencia)
    p.colunaDescricao = DescricaoDe(p.coluna, c.descriptionColumn);
  return p;
}

// Makes a setting of one grid row, on the same plan as DoControle. `categoria` is the last
// top-level category listed before the row, or null, and serves when the row's parents give no
// category. The row's address is kept, so the grid table must outlive the index.
Parametro DaLinhaDeGrade(const GridRowInfo& r, const ControlInfo& grade,
                         const GridRowInfo* categoria) {
  Parametro p;
  p.alvo = r.name.toString();
  p.coluna = r.column.toString();
  p.colunas = p.coluna;
  p.aba = TabOfGrid(r.grid);
  p.abaLegenda = TabCaption(p.aba).toString();
  QStringList caminho;
  for (const GridRowInfo* pai = FindGridRow(r.parent); pai; pai = FindGridRow(pai->parent)) {
    if (pai->kind == GridRowKind::Category) caminho.prepend(pai->caption.trimmed().toString());
  }
  // A grid that lists its rows after a category without nesting them groups them all the same.
  if (caminho.isEmpty() && categoria) caminho << categoria->caption.trimmed().toString();
  const QString pagina = CaminhoDe(grade.container);
  // The page holding the grid goes before the categories, so the path still reads from the outside
  // in.
  if (!pagina.isEmpty()) caminho.prepend(pagina);
  p.pagina = caminho.join(kSeparador);
  p.legenda = r.caption.trimmed().toString();
  p.catalogo = FindColumn(p.coluna);
  p.linhaGrade = &r;
  CompletaDoCatalogo(p);
  switch (r.kind) {
    case GridRowKind::Toggle:
      // A toggle row is fixed to "1" and "0", whatever tick values the catalogue gave just before.
      p.forma = FormaValor::Marca;
      p.marcado = QStringLiteral("1");
      p.desmarcado = QStringLiteral("0");
      break;
    case GridRowKind::Radio:
    case GridRowKind::Combo:
      p.forma = FormaValor::Opcoes;
      p.opcoes = RowItems(r);
      break;
    case GridRowKind::Spin:
    case GridRowKind::Number:
    case GridRowKind::Currency:
      p.forma = FormaValor::Numero;
      break;
    case GridRowKind::Date:
      p.forma = FormaValor::Data;
      break;
    // Other row kinds keep the form the catalogue gave, which is how a grid row becomes a
    // reference, a memo or a time.
    default:
      break;
  }
  if (p.forma == FormaValor::Referencia) p.colunaDescricao = DescricaoDe(p.coluna, {});
  return p;
}

// A stored value as one text: numbers without a trailing ".0", so that "1", 1 and "1.0" match.
QString Normaliza(const Value& v) {
  // Null gives the empty text, so null and blank count as equal. Text that reads as a number goes
  // through a double: "007" and "7" become the same, and so do "1e3" and "1000". Where such texts
  // must stay apart, compare the raw text, as MesmoValor does for text settings.
  if (v.IsNull()) return {};
  if (v.IsNumber()) return v.AsString();
  if (v.IsDateTime()) return v.AsString();
  const QString t = v.AsString().trimmed();
  bool ok = false;
  const double d = t.toDouble(&ok);
  if (ok && !t.isEmpty()) return Value(d).AsString();
  return t;
}

const QLocale& PtBr() {
  return erp::ptbr::Locale();
}

// Whole numbers are written without decimals or grouping, others with the locale's decimal sign,
// so 1.5 reads "1,5". The limit of 1e15 keeps the cast to qint64 in range and the digits exact. A
// value that cannot be read as a number comes back as its own text.
QString TextoNumero(const Value& v) {
  double d = 0;
  try {
    d = v.AsFloat();
  } catch (...) {
    return v.AsString();
  }
  if (d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(static_cast<qint64>(d));
  return PtBr().toString(d, 'f', QLocale::FloatingPointShortest);
}

// A failed conversion becomes an invalid date, so the caller tests isValid() and can fall back to
// the stored text.
QDateTime DataHora(const Value& v) {
  try {
    return v.AsDateTime();
  } catch (...) {
    return {};
  }
}

// The one place where a value becomes what the user reads, for values from a row and from
// elsewhere alike. Passwords are dealt with first, so their text reaches none of the branches
// below.
QString Texto(const Parametro& p, const Value& valor, const QString& descricao) {
  if (p.forma == FormaValor::Senha) return valor.IsNull() ? QString() : kSenhaMascarada;
  const QString bruto = Normaliza(valor);
  switch (p.forma) {
    case FormaValor::Marca:
      // Both sides are normalised, so 1, "1" and "1.0" all count as ticked when the ticked value
      // is "1". Anything else, null included, reads "Não".
      return bruto == Normaliza(Value(p.marcado)) ? QStringLiteral("Sim") : QStringLiteral("Não");
    case FormaValor::Opcoes:
      if (bruto.isEmpty()) return {};
      for (const StoredValue& item : p.opcoes) {
        if (Normaliza(Value(item.value.toString())) == bruto) return item.label.toString();
      }
      // A stored value that matches no item is shown as it is, so the user sees that something is
      // there.
      return bruto;
    case FormaValor::Referencia:
      if (bruto.isEmpty()) return {};
      return descricao.trimmed().isEmpty()
                 ? TextoNumero(valor)
                 : TextoNumero(valor) + QStringLiteral(" - ") + descricao.trimmed();
    case FormaValor::Numero:
      return bruto.isEmpty() ? QString() : TextoNumero(valor);
    case FormaValor::Memo: {
      const QString linha = valor.AsString().simplified();
      // The text is held to 80 characters: from 81 on, the first 79 and an ellipsis remain. Memos
      // that differ further on thus read alike, which Diferencas allows for.
      return linha.size() > 80 ? linha.left(79) + QChar(0x2026) : linha;
    }
    case FormaValor::Data: {
      const QDateTime dt = DataHora(valor);
      return dt.isValid() ? dt.date().toString(erp::ptbr::kData) : bruto;
    }
    case FormaValor::Hora:
    case FormaValor::FracaoDia: {
      if (bruto.isEmpty()) return {};
      const QTime t = erp::ui::TimeOfValue(valor);
      return t.isValid() ? erp::ui::TimeText(t) : bruto;
    }
    case FormaValor::Texto:
    case FormaValor::Senha:
      break;
  }
  return valor.AsString();
}

}  // namespace

// Decomposition splits an accented letter into the letter and its mark, and the marks are dropped:
// "Preço" becomes "preco". Search keys and search words must both pass through here, or they would
// not match.
QString Dobra(QStringView text) {
  const QString decomposto = text.toString().normalized(QString::NormalizationForm_D);
  QString out;
  out.reserve(decomposto.size());
  for (QChar ch : decomposto) {
    if (ch.category() == QChar::Mark_NonSpacing) continue;
    out.append(ch);
  }
  return out.toCaseFolded();
}

// Built at the first call and not changed afterwards, so the pointers that its lookups return stay
// good for the rest of the program.
const IndiceParametros& IndiceParametros::Editor() {
  static const IndiceParametros indice;
  return indice;
}

IndiceParametros::IndiceParametros() {
  for (const ControlInfo& c : EditorControls()) {
    if (c.kind == ControlKind::PropertyGrid) {
      const GridRowInfo* categoria = nullptr;
      for (const GridRowInfo& r : RowsOfGrid(c.name)) {
        // Rows are read in the grid's order, so this holds the latest top-level category when a
        // setting row follows it.
        if (r.kind == GridRowKind::Category && r.level == 0) categoria = &r;
        if (r.column.isEmpty() || r.kind == GridRowKind::Category ||
            r.kind == GridRowKind::Button) {
          continue;
        }
        todos_.push_back(DaLinhaDeGrade(r, c, categoria));
      }
      continue;
    }
    if (!EhControleDeValor(c) || TabOf(c) == ParamTab::NotOnTab) continue;
    todos_.push_back(DoControle(c));
  }
  // A check box that the design leaves without caption stands before the edit it enables and
  // borrows its caption; what is still without one is known by its group or its column.
  for (std::size_t i = 0; i < todos_.size(); ++i) {
    // The next entry lends its caption only when it is a control in the same container. The loop
    // runs forward, so of two neighbours without caption the first finds nothing to borrow and
    // falls back to the last part of its path, or else to its column.
    Parametro& p = todos_[i];
    if (!p.legenda.isEmpty()) continue;
    if (i + 1 < todos_.size() && todos_[i + 1].controle && p.controle &&
        todos_[i + 1].controle->container == p.controle->container &&
        !todos_[i + 1].legenda.isEmpty()) {
      p.legenda = todos_[i + 1].legenda;
    } else if (!p.pagina.isEmpty()) {
      p.legenda = p.pagina.section(kSeparador, -1);
    } else {
      p.legenda = p.coluna;
    }
  }
  Distingue(todos_);
  // The stable sort keeps the layout order within a tab, which also settles which setting comes
  // first when several share a column.
  std::stable_sort(todos_.begin(), todos_.end(), [](const Parametro& a, const Parametro& b) {
    return static_cast<int>(a.aba) < static_cast<int>(b.aba);
  });
  // Made last, since the steps before it change the captions. The page is not part of the key, so
  // a search by page name alone finds a setting only if its caption or columns hold the words.
  for (Parametro& p : todos_) p.chave = Dobra(p.legenda + u' ' + p.colunas);
}

// A setting is found when its key holds every word typed, in any order and also inside longer
// words. A blank search gives no settings rather than the whole list.
std::vector<const Parametro*> IndiceParametros::Procura(QStringView texto) const {
  std::vector<const Parametro*> achados;
  const QStringList palavras = Dobra(texto).split(u' ', Qt::SkipEmptyParts);
  if (palavras.isEmpty()) return achados;
  for (const Parametro& p : todos_) {
    const bool todas = std::all_of(palavras.begin(), palavras.end(),
                                   [&](const QString& w) { return p.chave.contains(w); });
    if (todas) achados.push_back(&p);
  }
  return achados;
}

const Parametro* IndiceParametros::DoAlvo(QStringView alvo) const {
  for (const Parametro& p : todos_) {
    if (p.alvo.compare(alvo, Qt::CaseInsensitive) == 0) return &p;
  }
  return nullptr;
}

// Several settings may show the same column. The first in tab order is returned, and null when
// there is none.
const Parametro* IndiceParametros::DaColuna(QStringView coluna) const {
  for (const Parametro& p : todos_) {
    if (p.coluna.compare(coluna, Qt::CaseInsensitive) == 0) return &p;
  }
  return nullptr;
}

// Lists a column once, under its first setting, so that a difference is not reported twice.
// Entries without a catalogue entry are dropped here, which is why Copiaveis may use p->catalogo
// without testing it.
std::vector<const Parametro*> IndiceParametros::Comparaveis() const {
  std::vector<const Parametro*> out;
  QStringList vistas;
  for (const Parametro& p : todos_) {
    if (!p.catalogo || p.catalogo->kind == ColumnKind::JobNumber) continue;
    if (p.coluna == u"CODIGO_EMPRESA" || vistas.contains(p.coluna)) continue;
    vistas << p.coluna;
    out.push_back(&p);
  }
  return out;
}

std::vector<const Parametro*> IndiceParametros::Copiaveis() const {
  std::vector<const Parametro*> out;
  // What names the company itself, its jobs or its passwords is declared with the column.
  for (const Parametro* p : Comparaveis()) {
    if (p->catalogo->copiavel) out.push_back(p);
  }
  return out;
}

// For a value that does not come from an open row: the description is asked of `descricao`, and
// just for a reference that is not null. An empty function is allowed and leaves the code alone.
QString TextoDoValor(const Parametro& p, const Value& valor, const LeDescricao& descricao) {
  QString d;
  if (p.forma == FormaValor::Referencia && descricao && !valor.IsNull()) d = descricao(p, valor);
  return Texto(p, valor, d);
}

// Takes the description from the row itself, with no query. A column the row does not have gives
// the empty text, the same as a null value may.
QString TextoNaLinha(const Parametro& p, erp::db::Query& linha) {
  erp::db::Field* f = linha.FindField(p.coluna);
  if (!f) return {};
  QString d;
  if (p.forma == FormaValor::Referencia && !p.colunaDescricao.isEmpty()) {
    if (erp::db::Field* fd = linha.FindField(p.colunaDescricao)) d = fd->AsString();
  }
  return Texto(p, f->AsValue(), d);
}

// The function returned keeps a reference to the connection and must not outlive it. Its copies
// share one cache, in which values without description, or whose query failed, are kept as empty
// and not asked again. A description changed in the table meanwhile is not seen; make a new
// function to read it.
LeDescricao DescricaoPelaTabela(erp::db::Connection& conexao) {
  auto lidas = std::make_shared<std::map<QString, QString>>();
  return [&conexao, lidas](const Parametro& p, const Value& valor) -> QString {
    const LookupJoin* j = FindLookup(p.coluna);
    if (!j || j->shown.empty()) return {};
    const QString chave = p.coluna + u'\n' + Normaliza(valor);
    if (auto it = lidas->find(chave); it != lidas->end()) return it->second;
    // Table and column names are the catalogue's own; the value is bound.
    erp::db::Query q(&conexao);
    q.SetSQL(QStringLiteral("SELECT %1 DESCRICAO FROM %2 WHERE %3 = :VALOR")
                 .arg(j->shown.front().source.toString(), j->table.toString(), j->key.toString()));
    // The parameter is bound as a number when the catalogue types the column so, so that a code
    // held as the text "12" is compared with the key as the number 12.
    q.ParamByName(QStringLiteral("VALOR")) =
        p.catalogo && p.catalogo->valueType == ValueType::Number ? Value(valor.AsFloat()) : valor;
    QString texto;
    try {
      q.Open();
      if (!q.IsEmpty()) texto = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    } catch (const std::exception&) {
      // A value the table cannot be asked for (text in a numeric key) reads without description.
    }
    (*lidas)[chave] = texto;
    return texto;
  };
}

// Compares two rows in two steps: first what is stored, then what the user would read. A check box
// that is null in one row and "0" in the other passes the first step, but both read "Não", so it
// is left out. Columns missing from either row are skipped.
std::vector<Diferenca> Diferencas(erp::db::Query& linhaA, erp::db::Query& linhaB) {
  std::vector<Diferenca> out;
  for (const Parametro* p : IndiceParametros::Editor().Comparaveis()) {
    erp::db::Field* fa = linhaA.FindField(p->coluna);
    erp::db::Field* fb = linhaB.FindField(p->coluna);
    if (!fa || !fb) continue;
    const Value va = fa->AsValue();
    const Value vb = fb->AsValue();
    if (Normaliza(va) == Normaliza(vb)) continue;
    Diferenca d{p, TextoNaLinha(*p, linhaA), TextoNaLinha(*p, linhaB)};
    // Two stored values that read the same (an empty box and an unticked one) do not differ;
    // hidden and shortened texts are told apart by what is stored.
    const bool pelaGravacao = p->forma == FormaValor::Senha || p->forma == FormaValor::Memo;
    if (!pelaGravacao && d.valorA == d.valorB) continue;
    if (p->forma == FormaValor::Senha) {
      // A masked password beside an empty cell would be easy to misread, so the absent one is
      // named. Two different stored passwords both show the mask.
      if (d.valorA.isEmpty()) d.valorA = QStringLiteral("(vazia)");
      if (d.valorB.isEmpty()) d.valorB = QStringLiteral("(vazia)");
    }
    out.push_back(std::move(d));
  }
  return out;
}

namespace {

// Line breaks are kept, only written one way, so the same memo with "\r\n" and with "\n" compares
// equal while other differences in spacing still count.
QString SemQuebras(const Value& v) {
  return v.AsString().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

// The loose comparison, for when the setting is not known: 1 equals "1.0", and null equals blank.
bool MesmoValor(const Value& a, const Value& b) {
  return Normaliza(a) == Normaliza(b);
}

// Text columns are compared as written, so "007" and "7" are different codes here though the loose
// comparison calls them equal. Times are compared by the hour they show, and whatever no branch
// settles goes to the loose comparison.
bool MesmoValor(const Parametro& p, const Value& a, const Value& b) {
  const bool texto = p.catalogo && (p.catalogo->valueType == ValueType::Text ||
                                    p.catalogo->valueType == ValueType::LargeText);
  if (texto && p.forma == FormaValor::Memo) return SemQuebras(a) == SemQuebras(b);
  if (texto && (p.forma == FormaValor::Texto || p.forma == FormaValor::Senha)) {
    return a.AsString() == b.AsString();
  }
  // Nulls leave before the times are read, so a missing time equals just a null or blank one and
  // is not taken for an hour.
  if (a.IsNull() || b.IsNull()) return MesmoValor(a, b);
  switch (p.forma) {
    case FormaValor::Hora:
    case FormaValor::FracaoDia: {
      const QTime ha = erp::ui::TimeOfValue(a);
      const QTime hb = erp::ui::TimeOfValue(b);
      // When one side gives no valid time, the stored values decide instead.
      if (!ha.isValid() || !hb.isValid()) break;
      if (erp::ui::TimeText(ha) != erp::ui::TimeText(hb)) return false;
      // A fraction of a day past the day is another value, though it shows the same hour.
      if (p.forma == FormaValor::FracaoDia && a.IsNumber() && b.IsNumber()) {
        // 0.25 and 1.25 both show six in the morning, but their whole days are 0 and 1, so they
        // differ. When one side is not a number, the hour shown is what counts.
        return std::floor(a.AsFloat()) == std::floor(b.AsFloat());
      }
      return true;
    }
    default:
      break;
  }
  return MesmoValor(a, b);
}

}  // namespace erp::parameters
