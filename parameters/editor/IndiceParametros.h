#pragma once

// The settings of the parameter editor as the user knows them: for every control and
// property-grid row bound to a column of the parameter row, where it lies (tab, page or grid), its
// caption and how its value reads on the screen (the caption of a check box state, a radio item, a
// list item or a referenced row instead of a stored code; times, dates and numbers as typed;
// passwords never). Finding a setting, its history and the comparison of two companies all read
// this one index, built once from the editor's layout data, its grid rows and the column
// catalogue; nothing here looks at widgets.

#include <QString>
#include <QStringView>
#include <functional>
#include <span>
#include <vector>

#include "parameters/record/ParametrosCatalogo.h"
#include "platform/db/Value.h"

namespace erp::db {
class Connection;
class Query;
}  // namespace erp::db

namespace erp::parameters {

struct ControlInfo;
struct GridRowInfo;

// How a value of the setting is shown.
enum class FormaValor : std::uint8_t {
  Marca,       // check box or switch: "Sim" when it holds the ticked value, otherwise "Não"
  Opcoes,      // radio items or a fixed list: the caption of the stored value
  Referencia,  // the key of a row of another table: "code - description"
  Numero,
  Texto,
  Memo,  // one line of the text
  Senha,
  Data,
  Hora,       // a date-time of which the hours and minutes count
  FracaoDia,  // a fraction of a day shown as hours and minutes
};

struct Parametro {
  QString alvo;     // what the editor moves to: the control's or the grid row's name
  QString coluna;   // the stored column (the one the change log names)
  QString colunas;  // every column the control writes, blank-separated, for finding by name
  ParamTab aba = ParamTab::NotOnTab;
  QString abaLegenda;  // "Faturamento"
  QString pagina;      // nested pages, group and grid categories on the way, " / " between
  QString legenda;     // the caption beside the control or of the grid row
  FormaValor forma = FormaValor::Texto;
  std::span<const StoredValue> opcoes{};
  QString marcado;          // Marca: the value stored when ticked
  QString desmarcado;       // Marca: the value stored when cleared, when known
  QString colunaDescricao;  // Referencia: the row's column that holds the description, if any
  const ColumnInfo* catalogo = nullptr;
  const ControlInfo* controle = nullptr;  // null for grid rows
  const GridRowInfo* linhaGrade = nullptr;
  QString chave;  // caption and columns folded, for finding
};

// What separates the places on the way to a setting ("Faturamento / Cancelamento Nota").
inline constexpr QStringView kSeparadorLugar = u" / ";

// Accents dropped and case folded ("Padrão" and "PADRAO" read the same).
QString Dobra(QStringView text);

class IndiceParametros {
 public:
  // The index of the editor's settings, built on first use.
  static const IndiceParametros& Editor();

  const std::vector<Parametro>& Todos() const { return todos_; }
  // The settings whose caption or column holds every word of `texto` (accents and case ignored),
  // in the editor's order; nothing for a blank text.
  std::vector<const Parametro*> Procura(QStringView texto) const;
  // The setting of a control or grid row name; null when the name is none.
  const Parametro* DoAlvo(QStringView alvo) const;
  // The first setting that stores `coluna`; null when no control or row edits it.
  const Parametro* DaColuna(QStringView coluna) const;
  // One setting per stored column that a company may set apart from another (not the key, the
  // job numbers or what lives outside the row), in the editor's order.
  std::vector<const Parametro*> Comparaveis() const;
  // What a new company may take from another: the comparable settings but those the catalogue
  // declares its own (codes that name a company, passwords; ColumnInfo::copiavel).
  std::vector<const Parametro*> Copiaveis() const;

 private:
  IndiceParametros();
  std::vector<Parametro> todos_;
};

// Reads the description of a referenced row for a value that the row being shown does not carry
// (an earlier value in the change log); empty when there is none.
using LeDescricao = std::function<QString(const Parametro&, const erp::db::Value&)>;

// The value as the user sees it; the description of a reference is asked of `descricao`, when
// given.
QString TextoDoValor(const Parametro& p, const erp::db::Value& valor,
                     const LeDescricao& descricao = {});
// The setting's value in the row (its stored column), the description of a reference read from
// the row's description column.
QString TextoNaLinha(const Parametro& p, erp::db::Query& linha);
// The descriptions of referenced rows read from the database, one statement per value asked.
LeDescricao DescricaoPelaTabela(erp::db::Connection& conexao);

// A setting whose value differs between two rows, with both values as shown.
struct Diferenca {
  const Parametro* parametro = nullptr;
  QString valorA;
  QString valorB;
};
std::vector<Diferenca> Diferencas(erp::db::Query& linhaA, erp::db::Query& linhaB);

// True when two stored values are the same value ("1", 1 and "1.0" are).
bool MesmoValor(const erp::db::Value& a, const erp::db::Value& b);
// True when two values of the setting are the same as the setting means them: times of day that
// the screen shows alike (the day of a date-time not counting), memos whose lines are the same
// whatever their line breaks, other texts character for character, other values as stored.
bool MesmoValor(const Parametro& p, const erp::db::Value& a, const erp::db::Value& b);

}  // namespace erp::parameters
