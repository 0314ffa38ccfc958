#pragma once

// The child lists of the parameter editor declared as data: one row per grid of the editor, with
// its data set, SQL (Oracle SQL; the connection translates it for other databases), the table its
// changes go to, the key and its sequence, the filter by the row's company, the columns the grid
// shows, the add and remove buttons, how a row is added, and whether a change is written at once
// (in a transaction of its own) or with the editor's save (inside the row's transaction).
//
// One generic list (ListaFilha) does the common work for every row of the table; what a tab does
// beyond it (a sub-dialog, a search with a particular filter, checks before a post) goes into the
// list's named hooks.
//
// To add a list: append a row to the table in ListasFilhas.cpp. Names are the design's: the grid's
// objectName, the data set's name (what EditorAccess::Consulta finds), the buttons' objectNames.

#include <QtCore/QStringView>

#include <span>

namespace erp::parameters {

// How the add button adds a row.
enum class ModoAdicao {
  Nenhum,          // rows are never added (the grid only edits or shows them)
  PesquisaInsere,  // pick a value in the search dialog; insert a row with it and post
  PesquisaMarca,   // pick a row of the table in the search dialog and set its flag to 1
  Dialogo,         // a sub-dialog (a detail editor over the list) creates the row
  Digitacao,       // append a row and type it in the grid; pressed again, the row is posted
};

// When a change reaches the database.
enum class Gravacao {
  Imediata,  // each post and delete is applied at once, in a transaction of its own
  ComGrava,  // a row still being edited is posted by the editor's save and applied inside the
             // row's transaction; posts made meanwhile are applied at once
};

// When the editor opens the list.
enum class Abertura {
  AoExibir,   // when the editor is shown, for the row's company
  SeMarcada,  // when shown, only while the check box `caixaAbertura` is checked; it then
              // follows the box (checked: reopened; unchecked: closed)
  PelaAba,    // by its tab's rule (a sub-tab shown, a band chosen, a rule switched on)
};

// Column flags.
enum ColunaFlag : unsigned {
  kColunaSoLeitura = 0,
  kColunaEditavel = 1 << 0,  // typed in the grid
  kColunaCaixa = 1 << 1,     // a check-box column storing 1 and 0
  kColunaInteira = 1 << 2,   // shown without decimals
  kColunaValor = 1 << 3,     // an amount shown with thousands and two decimals
};

struct ColunaLista {
  QStringView campo = {};   // field of the data set
  QStringView titulo = {};  // the grid's column title
  unsigned flags = kColunaSoLeitura;
};

// A named number: a value of a new row, or a parameter value given when the list opens.
struct ValorFixo {
  QStringView nome = {};
  double valor = 0;
  QStringView texto = {};  // a text value instead of the number, when given
};

// A column the row cannot be posted without, and the message of the refusal.
struct Obrigatoria {
  QStringView coluna = {};
  QStringView mensagem = {};
};

struct ListaFilhaDecl {
  QStringView grade = {};      // the grid's design name
  QStringView consulta = {};   // the data set's name
  QStringView sql = {};        // the data set's SELECT (Oracle SQL)
  QStringView tabela = {};     // the table its changes go to
  QStringView chave = {};      // key column(s), separated by blanks
  QStringView sequencia = {};  // sequence of a new row's key (ProximaSequencia); empty when none
  // The parameter that receives the row's company before opening (empty: not by company), and the
  // column a new row takes the company in (empty: none).
  QStringView parametroEmpresa = {};
  QStringView colunaEmpresa = {};
  ColunaLista colunas[6] = {};
  QStringView somenteExibicao = {};  // columns never written (look-ups, texts), separated by blanks
  ValorFixo novaLinha[2] = {};       // values of a new row besides key and company
  ValorFixo parametros[2] = {};      // further parameters of the statement at each opening

  QStringView botaoAdiciona = {};
  QStringView botaoExclui = {};
  ModoAdicao adicao = ModoAdicao::Nenhum;
  // The search of PesquisaInsere / PesquisaMarca: its SELECT (the row's company bound as
  // :CODIGO_EMPRESA when the statement names it), the column it returns, the default search
  // column and operator (from 1), and the column the pick is stored in.
  QStringView pesquisaSql = {};
  int resultado = 1;
  int colunaPadrao = 1;
  int operador = 1;
  QStringView colunaEscolha = {};
  // PesquisaMarca: the flag column of `tabela` that makes a row belong to the list (1) or not (0).
  QStringView marca = {};
  QStringView dialogo = {};  // Dialogo: the sub-dialog's class (the list's hook opens it)

  // The removal's question ("Deseja excluir registro?" and its variants) and its icon.
  QStringView pergunta = {};
  bool perguntaComAviso = false;

  Gravacao gravacao = Gravacao::Imediata;
  Abertura abertura = Abertura::AoExibir;
  QStringView caixaAbertura = {};  // SeMarcada: the check box, and its column in the parameter row
  QStringView colunaAbertura = {};

  // Columns a row cannot be posted without (checked in this order before a post).
  Obrigatoria obrigatorias[4] = {};
  bool obrigatoriaComErro = false;  // error boxes (else warning boxes)

  // A detail list of another list: the parameter that receives the master's key column.
  QStringView mestre = {};
  QStringView chaveMestre = {};
};

// The editor's child lists, one per grid.
std::span<const ListaFilhaDecl> ListasFilhas();
// The list of that data set or grid name (ASCII case ignored); null when there is none.
const ListaFilhaDecl* ListaFilhaDe(QStringView nome);

// Queries of the editor that are no grid's list but that the editor's rules and the save's checks
// read by name (EditorAccess::Consulta).
struct ConsultaDecl {
  QStringView nome = {};
  QStringView sql = {};
  QStringView parametroEmpresa = {};  // opened with the row's company when the editor is shown
};
std::span<const ConsultaDecl> ConsultasAuxiliares();

}  // namespace erp::parameters
