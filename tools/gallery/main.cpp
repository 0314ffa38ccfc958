// erp_gallery: one window with every kind of data control the screens use, bound to a row of a
// throw-away demo database, so that the look of the widget layer can be checked at a glance.
//
//   erp_gallery                      shows the window
//   erp_gallery --screenshot DIR     writes DIR/gallery-NN-<page>.png (one per page) and
//                                    DIR/pesquisa.png (the search dialog on a list), then exits

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>
#include <vector>

#include "database/Database.h"
#include "framework/C_Global_FormXE.h"
#include "framework/C_PesquisaGlobalXE.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/CheckBoxBinding.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/LabelBinding.h"
#include "platform/ui/LookupComboBinding.h"
#include "platform/ui/LookupField.h"
#include "platform/ui/MemoBinding.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PropertyGrid.h"
#include "platform/ui/RadioGroupBinding.h"
#include "platform/ui/TimeDateBindings.h"

namespace {

using erp::db::Query;
using erp::db::Value;
namespace ui = erp::ui;

// A password made for this run only: the demo file lives in a temporary folder and dies with it.
QString RandomPassword() {
  // The 62 characters are plain ASCII, so one QChar is one character and an index from 0 to 61
  // reaches a valid one. The string is static, so it is built on the first call and reused by the
  // later ones.
  static const QString chars =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
  QString out;
  for (int i = 0; i < 24; ++i) {
    // bounded() excludes its upper limit: with 62 characters it yields 0 to 61, which is just what
    // at() accepts. system() draws from the operating system's generator, so there is no seed to
    // set and two runs do not repeat a value.
    out += chars.at(static_cast<int>(QRandomGenerator::system()->bounded(chars.size())));
  }
  return out;
}

// The row every control of the gallery is bound to: one column per kind of value the screens
// edit, with the description columns the look-up fields fill.
const char* const kCreateTable = R"(CREATE TABLE GALERIA (
  ID NUMBER(6) NOT NULL PRIMARY KEY,
  NOME VARCHAR2(60),
  PERCENTUAL NUMBER(12,2),
  VALOR NUMBER(15,2),
  QUANTIDADE NUMBER(15,3),
  SENHA VARCHAR2(30),
  CODIGO_BLOQUEADO NUMBER(6),
  HR_EXEC NUMBER,
  DESC_HR_EXEC VARCHAR2(5),
  HORA_INICIAL NUMBER,
  HORA_FINAL NUMBER,
  DATA_INICIO DATE,
  DIA_VENCIMENTO NUMBER(2),
  LIMITE_CREDITO NUMBER(15,2),
  OBSERVACAO VARCHAR2(400),
  UTILIZA_PESO_MINIMO NUMBER(1),
  EXIBE_OBS_CLIENTE VARCHAR2(1),
  TARA_RECEPCAO VARCHAR2(1),
  VALIDA_ESTOQUE NUMBER(1),
  BLOQUEIO_DEVOLUCAO NUMBER(1),
  DIAS_BLOQUEIO NUMBER(4),
  EXIBE_PAINEL NUMBER(1),
  TIPO_VALIDACAO NUMBER(1),
  MODALIDADE VARCHAR2(1),
  ORIGEM VARCHAR2(1),
  CODIGO_EMPRESA_PADRAO NUMBER(10),
  MODALIDADE_FRETE VARCHAR2(2),
  SEQUENCIAL_TRANSPORTADORA NUMBER(10),
  DESC_TRANSPORTADORA VARCHAR2(100),
  ALMOXARIFADO_PADRAO NUMBER(10),
  DESC_ALMOXARIFADO VARCHAR2(100),
  CATEGORIA_PADRAO NUMBER(10),
  DESC_CATEGORIA VARCHAR2(100),
  CAMINHO_EXPORTACAO VARCHAR2(200),
  INFO_JOB VARCHAR2(100),
  PG_SERIE VARCHAR2(3),
  PG_ATUALIZA NUMBER(1),
  PG_TIPO_DOC VARCHAR2(1),
  PG_CATEGORIA NUMBER(10),
  PG_PERC_DESCONTO NUMBER(12,2),
  PG_QTDE_VOLUMES NUMBER(6),
  PG_HORA_CORTE NUMBER,
  PG_DATA_CONTROLE DATE,
  PG_ETIQUETA NUMBER(1),
  PG_DIAS_RETENCAO NUMBER(4),
  PG_OCULTA VARCHAR2(20)
))";

// Columns and values are matched by position, so a new column needs its value at the same place in
// the second list. Times are fractions of a day: 0.2708333 x 24 = 6.5 hours, the same 06:30 that
// DESC_HR_EXEC holds as text; 0.75 is 18:00. VALIDA_ESTOQUE is NULL and ORIGEM is 'X' to show a
// check box without a value and a radio group whose value is not in its list. The four :names must
// match the parameters set in main.
const char* const kInsertRow = R"(INSERT INTO GALERIA (ID, NOME, PERCENTUAL, VALOR, QUANTIDADE,
  SENHA, CODIGO_BLOQUEADO, HR_EXEC, DESC_HR_EXEC, HORA_INICIAL, HORA_FINAL, DATA_INICIO,
  DIA_VENCIMENTO, LIMITE_CREDITO, OBSERVACAO, UTILIZA_PESO_MINIMO, EXIBE_OBS_CLIENTE,
  TARA_RECEPCAO, VALIDA_ESTOQUE, BLOQUEIO_DEVOLUCAO, DIAS_BLOQUEIO, EXIBE_PAINEL, TIPO_VALIDACAO,
  MODALIDADE, ORIGEM, CODIGO_EMPRESA_PADRAO, MODALIDADE_FRETE, SEQUENCIAL_TRANSPORTADORA,
  DESC_TRANSPORTADORA, ALMOXARIFADO_PADRAO, DESC_ALMOXARIFADO, CATEGORIA_PADRAO, DESC_CATEGORIA,
  CAMINHO_EXPORTACAO, INFO_JOB, PG_SERIE, PG_ATUALIZA, PG_TIPO_DOC, PG_CATEGORIA,
  PG_PERC_DESCONTO, PG_QTDE_VOLUMES, PG_HORA_CORTE, PG_DATA_CONTROLE, PG_ETIQUETA,
  PG_DIAS_RETENCAO, PG_OCULTA)
VALUES (1, 'Frigorífico Serra Azul - Matriz', 12.5, 1234567.8, 15320.125,
  :senha, 99, 0.2708333333333333, '06:30', 0.3333333333333333, 0.75, :data_inicio,
  10, 250000, :observacao, 1, 'S',
  'P', NULL, 1, 30, 0, 1,
  'F', 'X', 1, '1', 1,
  'Transportes Rodoviários Cerrado Ltda.', 1, 'Almoxarifado de produtos acabados', 2, 'Venda para entrega futura',
  '/srv/exportacao/pedidos', 'Próxima execução: 06:30 (job 41)', '1', 1, 'N', 1,
  2.5, 12, 0.7291666666666666, :data_controle, 0,
  15, 'não aparece')
)";

// The gallery's data: the demo database connection and every data set the form shows. Made
// before the form and released after it, so no control outlives its data set.
struct GalleryData {
  // Each query receives the address of the same connection, which this struct does not own: the
  // connection has to be constructed first and closed last, as main does.
  explicit GalleryData(erp::db::Connection& c)
      : MainTable(&c),
        Q_Empresas(&c),
        Q_ModalidadeFrete(&c),
        Q_Categorias(&c),
        Q_Produtos(&c),
        Q_Almoxarifados(&c),
        DS_Main(&MainTable) {}

  // The one row being edited. The bound controls reach it through DS_Main.
  Query MainTable;
  // Read by two consumers, the company combo box in BuildChoices and the tab strip in BuildLists;
  // both name its columns, so renaming one means changing both.
  Query Q_Empresas;
  // List of the freight combo box in BuildChoices.
  Query Q_ModalidadeFrete;
  // List of the VG_CATEGORIA row in the property grid, which keeps a pointer to this query.
  Query Q_Categorias;
  // Rows of the read-only product grid.
  Query Q_Produtos;
  // Takes a company as parameter, so it stays closed until BuildLists supplies one; it is reopened
  // when the company tab changes.
  Query Q_Almoxarifados;
  // Points at MainTable, the sibling member above, so a GalleryData must stay where it was built;
  // main holds it in a unique_ptr and passes references.
  erp::db::DataSource DS_Main;
};

// Prepares the queries in the state the form's constructor expects: everything open and labelled
// except Q_Almoxarifados, which has only its statement. It must therefore run between building the
// GalleryData and building TF_Galeria.
void OpenData(GalleryData& d) {
  d.MainTable.SetName(QStringLiteral("MainTable"));
  // ID is the primary key, so this gives exactly the row main has inserted; the insert must come
  // before this call.
  d.MainTable.SetSQL(QStringLiteral("SELECT * FROM GALERIA WHERE ID = 1"));
  d.MainTable.SetUpdateTableName(QStringLiteral("GALERIA"));
  d.MainTable.SetCachedUpdates(true);
  d.MainTable.Open();
  erp::db::SetFlagKey(d.MainTable, QStringLiteral("ID"));
  // SELECT * names no columns, so the fields are looked up after Open, when the statement's
  // columns are known. The masks differ on purpose: 12.5 is to appear with two decimals, 1234567.8
  // with a currency prefix and thousands groups, and 15320.125 with three decimals.
  d.MainTable.FieldByName(QStringLiteral("PERCENTUAL")).SetDisplayFormat(QStringLiteral("##0.00"));
  d.MainTable.FieldByName(QStringLiteral("VALOR"))
      .SetDisplayFormat(QStringLiteral("R$###,###,##0.00"));
  d.MainTable.FieldByName(QStringLiteral("QUANTIDADE"))
      .SetDisplayFormat(QStringLiteral("###,###,##0.000"));
  // The short form of a grouped number: the leading comma asks for thousands separators without
  // writing out the digit groups, as for the stored 250000.
  d.MainTable.FieldByName(QStringLiteral("LIMITE_CREDITO"))
      .SetDisplayFormat(QStringLiteral(",0.00"));

  d.Q_Empresas.SetSQL(QStringLiteral(
      "SELECT CODIGO_EMPRESA, NOME_FANTASIA FROM VORTA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"));
  d.Q_Empresas.Open();
  d.Q_ModalidadeFrete.SetSQL(QStringLiteral(
      "SELECT CODIGO_MODALIDADE_FRETE, DESCRICAO FROM VORTA_FIS.MODALIDADE_FRETE_NFE "
      "ORDER BY CODIGO_MODALIDADE_FRETE"));
  d.Q_ModalidadeFrete.Open();
  d.Q_Categorias.SetSQL(QStringLiteral(
      "SELECT SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO FROM VORTA_VEN.CATEGORIA_PEDIDO "
      "ORDER BY DESCRICAO"));
  d.Q_Categorias.Open();

  d.Q_Produtos.SetSQL(
      QStringLiteral("SELECT CODIGO_PRODUTO, DESCRICAO, TIPO_CLASSIFICACAO, ASSUME_VOLUME_NOTA, "
                     "ATIVO FROM VORTA_VEN.PRODUTO ORDER BY CODIGO_PRODUTO"));
  d.Q_Produtos.Open();
  // Each first string must be a column of the statement above, because it is used to find the
  // field. The names are ASCII, while the labels carry accents and so have to go through fromUtf8
  // instead of fromLatin1.
  const std::pair<const char*, const char*> labels[] = {{"CODIGO_PRODUTO", "Código"},
                                                        {"DESCRICAO", "Descrição"},
                                                        {"TIPO_CLASSIFICACAO", "Classificação"},
                                                        {"ASSUME_VOLUME_NOTA", "Assume volume"},
                                                        {"ATIVO", "Situação"}};
  for (const auto& [name, label] : labels) {
    d.Q_Produtos.FieldByName(QString::fromLatin1(name)).SetDisplayLabel(QString::fromUtf8(label));
  }

  // Not opened here: :empresa has no value yet. The tab strip's handler in BuildLists sets it,
  // opens the query and then labels its fields.
  d.Q_Almoxarifados.SetSQL(
      QStringLiteral("SELECT CODIGO_ALMOXARIFADO, NOME, ATIVO FROM VORTA_MAT.ALMOXARIFADO "
                     "WHERE CODIGO_EMPRESA = :empresa ORDER BY CODIGO_ALMOXARIFADO"));
}

// A caption label for a control (the label's buddy gives it the control's accelerator).
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
  // An accelerator exists only when the text has a "&": "&Nome:" reacts to Alt+N, while "Data de
  // início:" has a buddy but no key. The buddy must already exist, so callers create the control
  // first and its caption afterwards.
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

// Returns the pointer with its own type, so a widget can be created, named and stored in one
// expression. Names must be ASCII because of fromLatin1, and the page names also end up in the
// file names of the pictures.
template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The look-up code fields of the gallery, as data.
constexpr ui::LookupMessage kTransportadoraMessages[] = {
    {.role = ui::LookupMessageRole::NotFound,
     .kind = ui::MessageKind::Warning,
     .text = u"Transportadora %1 não encontrada!"},
};
// Accepts only codes that exist: leaving the field with an unknown one is the RejectMissing case,
// and its NotFound text has %1 as the place of the code. The message table is declared first, and
// both are constants at namespace scope, so they last longer than any field built from them. The
// quoted aliases in the search statement keep their accents and serve as column titles.
constexpr ui::LookupFieldConfig kTransportadora{
    .codeColumn = u"SEQUENCIAL_TRANSPORTADORA",
    .descriptionColumn = u"DESC_TRANSPORTADORA",
    .key = {.table = u"VORTA_VEN.TRANSPORTADORA",
            .column = u"RAZAO_SOCIAL",
            .key = u"SEQUENCIAL_TRANSPORTADORA"},
    .searchSql =
        u"SELECT SEQUENCIAL_TRANSPORTADORA \"Código\", RAZAO_SOCIAL \"Razão Social\" "
        u"FROM VORTA_VEN.TRANSPORTADORA",
    .guarded = true,
    .exitKind = ui::LookupExitKind::RejectMissing,
    .cancels = true,
    .messages = kTransportadoraMessages,
};
// Contrasts with the carrier field: the exit rule is DescribeClearWhenEmpty and there is no
// message table, so this configuration brings no text of its own for a missing code.
constexpr ui::LookupFieldConfig kAlmoxarifado{
    .codeColumn = u"ALMOXARIFADO_PADRAO",
    .descriptionColumn = u"DESC_ALMOXARIFADO",
    .key = {.table = u"VORTA_MAT.ALMOXARIFADO", .column = u"NOME", .key = u"CODIGO_ALMOXARIFADO"},
    .searchSql =
        u"SELECT CODIGO_ALMOXARIFADO \"Código\", NOME \"Nome\" FROM VORTA_MAT.ALMOXARIFADO",
    .guarded = true,
    .exitKind = ui::LookupExitKind::DescribeClearWhenEmpty,
};
// Leaves out exitKind, cancels and messages, so those keep the defaults of LookupFieldConfig.
// BuildLookups uses it for the field that is shown disabled.
constexpr ui::LookupFieldConfig kCategoria{
    .codeColumn = u"CATEGORIA_PADRAO",
    .descriptionColumn = u"DESC_CATEGORIA",
    .key = {.table = u"VORTA_VEN.CATEGORIA_PEDIDO",
            .column = u"DESCRICAO",
            .key = u"SEQUENCIAL_CATEGORIA_PEDIDO"},
    .searchSql =
        u"SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\" "
        u"FROM VORTA_VEN.CATEGORIA_PEDIDO",
    .guarded = true,
};

// The gallery window. Its constructor builds six pages, whose controls share one data source and
// so one row; the enabling rules collected on the way are run again when the form is shown. The
// form owns its widgets but only refers to the data and the search dialog, which must both outlive
// it.
class TF_Galeria : public TCF_Global_FormXE {
 public:
  // Expects data to have been through OpenData, because the pages use its queries while they are
  // being built.
  TF_Galeria(GalleryData& data, TF_PesquisaGlobalXE& search) : data_(data), search_(search) {
    setObjectName(QStringLiteral("F_Galeria"));
    setWindowTitle(QStringLiteral("Galeria de controles"));
    B_Novo = AddToolButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                           QStringLiteral("Inclui um novo registro"));
    B_Grava = AddToolButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                            QStringLiteral("Grava o registro"));
    AddToolSeparator();
    B_Sair = AddToolButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                           QStringLiteral("Fecha a janela"));
    // reject() ends the exec() call in main, which then releases the form, the search dialog and
    // the data in that order.
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::reject);
    B_Novo->setEnabled(false);

    auto* layout = new QVBoxLayout(ClientArea());
    PageControl1 = Named(new QTabWidget(ClientArea()), "PageControl1");
    layout->addWidget(PageControl1);
    // The order of these calls is the order of the tabs, since AddPage appends. Screenshots relies
    // on it: it selects index 2 to reach the look-up page, so a page inserted before BuildLookups
    // means changing that index as well.
    BuildEdits();
    BuildChoices();
    BuildLookups();
    BuildLists();
    BuildPropertyGrid();
    BuildNestedPages();
    resize(980, 700);
    // As the editors do, the enabling rules run once more when the form is shown.
    OnShow = [this] {
      // The rules are the same functions the check boxes call on a change, run here in the order
      // they were added. With the demo row, BLOQUEIO_DEVOLUCAO = 1 leaves the days field enabled
      // and EXIBE_PAINEL = 0 hides the integration text.
      for (const auto& rule : rules_) rule();
    };
  }
  // The bindings are created with new and mostly not kept in any member, so they are released here
  // as a group. A destructor's body runs before the base class deletes the child widgets, so at
  // this point both the widgets and the data sets still exist.
  ~TF_Galeria() override { ui::ReleaseBindings(this); }

  // Public because Screenshots steps through its tabs.
  QTabWidget* PageControl1 = nullptr;
  // Parallel to the tabs of PageControl1: pages[i] is the widget of tab i. This holds as long as
  // AddPage is the one place that adds a top-level tab.
  std::vector<QWidget*> pages;
  // Null until BuildLookups runs. It is kept so that Screenshots can start a search without
  // simulating a click.
  ui::LookupField* transportadora = nullptr;

 private:
  // One source for the whole form means that controls on different pages can show the same column:
  // NOME, for instance, is bound on the first, second and last pages.
  erp::db::DataSource* Main() { return &data_.DS_Main; }

  // Adds the tab and records the page together, which keeps pages and the tab indexes in step. The
  // name needs its two-letter "ts" prefix, because Screenshots cuts off two characters to make the
  // file name.
  QWidget* AddPage(const char* name, const QString& caption) {
    auto* page = Named(new QWidget(PageControl1), name);
    PageControl1->addTab(page, caption);
    pages.push_back(page);
    return page;
  }

  // Edits with display formats, password, masked time, time, date, numbers and a memo.
  void BuildEdits() {
    QWidget* page = AddPage("tsEdicoes", QStringLiteral("&Edições"));
    auto* grid = new QGridLayout(page);

    auto* textos = Named(new QGroupBox(QStringLiteral("Textos e números"), page), "gbTextos");
    auto* form = new QFormLayout(textos);
    // Creates the edit, its binding and its captioned row, and returns the binding rather than the
    // widget, so that a caller can chain a setting such as SetReadOnly. The binding is not stored;
    // the destructor's ReleaseBindings takes care of it.
    auto edit = [&](const char* name, const QString& caption, const char* column) {
      auto* e = Named(new QLineEdit(textos), name);
      auto* b = new ui::EditBinding(e, Main(), QString::fromLatin1(column));
      form->addRow(Caption(caption, e, textos), e);
      return b;
    };
    edit("DBEdit1", QStringLiteral("&Nome:"), "NOME");
    edit("DBEdit2", QStringLiteral("&Percentual (##0.00):"), "PERCENTUAL");
    edit("DBEdit3", QStringLiteral("&Valor (R$###,###,##0.00):"), "VALOR");
    edit("DBEdit4", QStringLiteral("&Quantidade (###,###,##0.000):"), "QUANTIDADE");
    // The switch is on the binding; the value behind it is the ten random characters main stored
    // in SENHA.
    edit("edtSenha", QStringLiteral("Sen&ha:"), "SENHA")->SetPassword(true);
    edit("DBEdit5", QStringLiteral("Código (desabilitado):"), "CODIGO_BLOQUEADO")
        ->SetEnabled(false);
    // Uses the same column as DBEdit1, so an editable and a read-only view of one value stand side
    // by side.
    edit("DBEdit6", QStringLiteral("Nome (somente leitura):"), "NOME")->SetReadOnly(true);

    auto* numeros = Named(new QGroupBox(QStringLiteral("Números"), page), "gbNumeros");
    auto* nform = new QFormLayout(numeros);
    auto* dia = Named(new QLineEdit(numeros), "dbsDiaVencimento");
    // The range takes three settings together: hasRange turns it on, and the two limits give days
    // 1 to 31. Zero decimals fit the NUMBER(2) column, and the stored 10 lies inside the range.
    ui::NumberBinding::Options diaOptions;
    diaOptions.decimals = 0;
    diaOptions.hasRange = true;
    diaOptions.minimum = 1;
    diaOptions.maximum = 31;
    new ui::NumberBinding(dia, Main(), QStringLiteral("DIA_VENCIMENTO"), diaOptions);
    nform->addRow(Caption(QStringLiteral("&Dia de vencimento (↑/↓):"), dia, numeros), dia);
    auto* limite = Named(new QLineEdit(numeros), "cxLimiteCredito");
    // Passes no options, so it gets the defaults of NumberBinding, in contrast to the day field
    // above. The column's ",0.00" format was set in OpenData.
    new ui::NumberBinding(limite, Main(), QStringLiteral("LIMITE_CREDITO"));
    nform->addRow(Caption(QStringLiteral("&Limite de crédito (,0.00):"), limite, numeros), limite);

    auto* horas = Named(new QGroupBox(QStringLiteral("Horas e datas"), page), "gbHoras");
    auto* hform = new QFormLayout(horas);
    auto* hrExec = Named(new QLineEdit(horas), "edtHrExec");
    // Needs two columns: HR_EXEC holds the time as a fraction of a day and DESC_HR_EXEC the same
    // time as text. The demo row keeps them in agreement, 0.2708333 and 06:30; the plain time
    // fields below have the number alone.
    new ui::MaskedTimeBinding(hrExec, Main(), QStringLiteral("HR_EXEC"),
                              QStringLiteral("DESC_HR_EXEC"));
    hform->addRow(Caption(QStringLiteral("Hora de e&xecução (máscara):"), hrExec, horas), hrExec);
    auto* hrIni = Named(new QLineEdit(horas), "edtHoraInicial");
    // The stored 0.3333333 is a third of 24 hours, so 08:00; the end time below is 0.75, which is
    // 18:00.
    new ui::TimeBinding(hrIni, Main(), QStringLiteral("HORA_INICIAL"));
    hform->addRow(Caption(QStringLiteral("Hora &inicial:"), hrIni, horas), hrIni);
    auto* hrFim = Named(new QLineEdit(horas), "edtHoraFinal");
    new ui::TimeBinding(hrFim, Main(), QStringLiteral("HORA_FINAL"));
    hform->addRow(Caption(QStringLiteral("Hora &final:"), hrFim, horas), hrFim);
    auto* data = Named(new QLineEdit(horas), "edtDataInicio");
    new ui::DateBinding(data, Main(), QStringLiteral("DATA_INICIO"));
    hform->addRow(Caption(QStringLiteral("Data de início:"), data, horas), data);

    auto* obs = Named(new QGroupBox(QStringLiteral("Observação (até 400 caracteres)"), page),
                      "gbObservacao");
    auto* oform = new QVBoxLayout(obs);
    // The limit of 400 below repeats the size of the OBSERVACAO column, VARCHAR2(400), and the
    // number in the group's title; the three have to change together.
    auto* memo = Named(new QPlainTextEdit(obs), "mmObservacao");
    (new ui::MemoBinding(memo, Main(), QStringLiteral("OBSERVACAO")))->SetMaxLength(400);
    oform->addWidget(memo);

    // The text group spans rows 0 and 1 of the left column, beside the number and time groups
    // stacked on the right. The memo takes the full width of row 2, which has the stretch and so
    // absorbs any extra height.
    grid->addWidget(textos, 0, 0, 2, 1);
    grid->addWidget(numeros, 0, 1);
    grid->addWidget(horas, 1, 1);
    grid->addWidget(obs, 2, 0, 1, 2);
    grid->setRowStretch(2, 1);
  }

  // Check boxes, radio groups, look-up combos, labels and switched groups.
  void BuildChoices() {
    QWidget* page = AddPage("tsOpcoes", QStringLiteral("&Opções"));
    auto* grid = new QGridLayout(page);

    auto* marcas = Named(new QGroupBox(QStringLiteral("Marcações"), page), "gbMarcacoes");
    auto* mlay = new QVBoxLayout(marcas);
    // The on and off values are what the column stores, so their type must suit it: numbers for
    // the NUMBER(1) columns, text such as "S" and "N" for the VARCHAR2 ones.
    auto check = [&](QWidget* parent, QBoxLayout* lay, const char* name, const QString& caption,
                     const char* column, Value on, Value off) {
      auto* box = Named(new QCheckBox(caption, parent), name);
      lay->addWidget(box);
      return new ui::CheckBoxBinding(box, Main(), QString::fromLatin1(column), on, off);
    };
    check(marcas, mlay, "DBCheckBox1", QStringLiteral("Utiliza peso mínimo (1/0)"),
          "UTILIZA_PESO_MINIMO", Value(1), Value(0));
    check(marcas, mlay, "DBCheckBox2", QStringLiteral("Exibe observação do cliente (\"S\"/\"N\")"),
          "EXIBE_OBS_CLIENTE", Value("S"), Value("N"));
    check(marcas, mlay, "DbCbTaraRecepcao", QStringLiteral("Tara por pallet na recepção (P/B)"),
          "TARA_RECEPCAO", Value("P"), Value("B"));
    // The row has NULL here, which is neither 1 nor 0; as the caption says, the box is expected to
    // appear unchecked.
    check(marcas, mlay, "DBCheckBox3", QStringLiteral("Valida estoque (nulo: desmarcado)"),
          "VALIDA_ESTOQUE", Value(1), Value(0));
    // Bound to the same column as DBCheckBox1, so an enabled and a disabled box show one value. It
    // passes no on and off values and thus takes the binding's defaults.
    auto* desab =
        Named(new QCheckBox(QStringLiteral("Opção desabilitada por regra"), marcas), "DBCheckBox4");
    new ui::CheckBoxBinding(desab, Main(), QStringLiteral("UTILIZA_PESO_MINIMO"));
    desab->setEnabled(false);
    mlay->addWidget(desab);
    mlay->addStretch();

    // A plain container that stacks the three radio groups in a single grid cell. Its margins are
    // zero so that the groups line up with the neighbouring boxes instead of being indented twice.
    auto* radios = Named(new QWidget(page), "pnlRadios");
    auto* rlay = new QVBoxLayout(radios);
    rlay->setContentsMargins(0, 0, 0, 0);
    auto* tipo =
        Named(new QGroupBox(QStringLiteral("Tipo de validação"), radios), "rdgTipoValidacaoData");
    // Captions and values are paired by position, so both lists need the same length and order.
    // The stored 1 is the second value and selects "Data de entrega".
    new ui::RadioGroupBinding(tipo, Main(), QStringLiteral("TIPO_VALIDACAO"),
                              {QStringLiteral("Data de emissão"), QStringLiteral("Data de entrega"),
                               QStringLiteral("Data de faturamento")},
                              {Value(0), Value(1), Value(2)});
    auto* modal =
        Named(new QGroupBox(QStringLiteral("Modalidade (3 colunas, valores texto)"), radios),
              "RG_Modalidade");
    // The same pairing with text values: the stored 'F' selects "FOB". The last argument lays the
    // options out in three columns.
    new ui::RadioGroupBinding(
        modal, Main(), QStringLiteral("MODALIDADE"),
        {QStringLiteral("CIF"), QStringLiteral("FOB"), QStringLiteral("Terceiros")},
        {Value("C"), Value("F"), Value("T")}, 3);
    auto* origem =
        Named(new QGroupBox(QStringLiteral("Origem (valor fora da lista)"), radios), "RG_Origem");
    // The stored 'X' is neither "P" nor "N", which gives the case of a value that no option stands
    // for.
    new ui::RadioGroupBinding(origem, Main(), QStringLiteral("ORIGEM"),
                              {QStringLiteral("Pedido"), QStringLiteral("Nota")},
                              {Value("P"), Value("N")}, 2);
    rlay->addWidget(tipo);
    rlay->addWidget(modal);
    rlay->addWidget(origem);
    rlay->addStretch();

    auto* listas = Named(new QGroupBox(QStringLiteral("Listas de consulta"), page), "gbListas");
    auto* lform = new QFormLayout(listas);
    auto* empresa = Named(new QComboBox(listas), "DBLookupComboBox1");
    auto* empresaBinding = new ui::LookupComboBinding(
        empresa, Main(), QStringLiteral("CODIGO_EMPRESA_PADRAO"), &data_.Q_Empresas,
        QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("NOME_FANTASIA"));
    // Replaces the plain NOME_FANTASIA text of the list. The code is padded with zeros to at least
    // two digits: 1 becomes "(01)" and 123 stays "(123)". The name is inserted last, so a "%"
    // sequence inside it is not taken for a placeholder.
    empresaBinding->SetListText([](Query& q) {
      return QStringLiteral("(%1) %2")
          .arg(q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 2, 10, QChar('0'))
          .arg(q.FieldByName(QStringLiteral("NOME_FANTASIA")).AsString());
    });
    lform->addRow(Caption(QStringLiteral("E&mpresa:"), empresa, listas), empresa);
    auto* frete = Named(new QComboBox(listas), "dblkModalidadeFrete");
    // The key here is text: MODALIDADE_FRETE is a VARCHAR2(2) holding '1', unlike the numeric
    // company code above.
    new ui::LookupComboBinding(frete, Main(), QStringLiteral("MODALIDADE_FRETE"),
                               &data_.Q_ModalidadeFrete, QStringLiteral("CODIGO_MODALIDADE_FRETE"),
                               QStringLiteral("DESCRICAO"));
    lform->addRow(Caption(QStringLiteral("Modalidade de &frete:"), frete, listas), frete);
    auto* job = Named(new QLabel(listas), "lblInfoJob");
    new ui::LabelBinding(job, Main(), QStringLiteral("INFO_JOB"));
    lform->addRow(new QLabel(QStringLiteral("Job (rótulo de dados):"), listas), job);
    // An ordinary label without a binding, disabled directly, to compare with the data label above
    // it.
    auto* plain = Named(new QLabel(QStringLiteral("Conta contábil unificada"), listas), "Label35");
    plain->setEnabled(false);
    lform->addRow(new QLabel(QStringLiteral("Rótulo alterado por código:"), listas), plain);

    // A check box as the title of a framed group: its rule switches the group's controls.
    auto* bloqueio = Named(new QGroupBox(page), "gbBloqueioDevolucao");
    auto* blay = new QVBoxLayout(bloqueio);
    auto* bloqueioBox = Named(new QCheckBox(QStringLiteral("Bloqueio de devolução"), bloqueio),
                              "DBChkBloqueioDevolucao");
    blay->addWidget(bloqueioBox);
    // The dependent controls sit in a panel of their own, with the check box outside it. The rule
    // disables the panel's children; if the box were one of them, clearing it would disable it too
    // and the user could not tick it again.
    auto* bloqueioPanel = Named(new QWidget(bloqueio), "pnlBloqueioDevolucao");
    auto* bpl = new QFormLayout(bloqueioPanel);
    auto* dias = Named(new QLineEdit(bloqueioPanel), "DBEditDiasBloqueio");
    new ui::NumberBinding(dias, Main(), QStringLiteral("DIAS_BLOQUEIO"));
    bpl->addRow(Caption(QStringLiteral("Dias de &bloqueio:"), dias, bloqueioPanel), dias);
    auto* motivo = Named(new QLineEdit(bloqueioPanel), "DBEditMotivoBloqueio");
    new ui::EditBinding(motivo, Main(), QStringLiteral("NOME"));
    bpl->addRow(new QLabel(QStringLiteral("Descrição:"), bloqueioPanel), motivo);
    blay->addWidget(bloqueioPanel);
    auto* bloqueioBinding =
        new ui::CheckBoxBinding(bloqueioBox, Main(), QStringLiteral("BLOQUEIO_DEVOLUCAO"));
    // The pointers are captured by value because the local variables are gone once this method
    // returns, while the widgets live as long as the form. The rule reads the box itself, not the
    // field.
    bloqueioBinding->OnChange = [bloqueioBox, bloqueioPanel] {
      ui::SetChildrenEnabled(bloqueioPanel, bloqueioBox->isChecked());
    };
    // Stores a copy of the function for OnShow. Assigning a new OnChange later would not change
    // this copy, so the assignment has to come first.
    rules_.push_back(bloqueioBinding->OnChange);

    auto* painel = Named(new QGroupBox(page), "gbPainelOpcional");
    auto* play = new QVBoxLayout(painel);
    auto* painelBox = Named(new QCheckBox(QStringLiteral("Exibe painel de integração"), painel),
                            "DBChkExibePainel");
    play->addWidget(painelBox);
    auto* painelConteudo =
        Named(new QLabel(QStringLiteral("Painel exibido só com a opção marcada."), painel),
              "pnlIntegracao");
    play->addWidget(painelConteudo);
    auto* painelDesligado = Named(
        new QGroupBox(QStringLiteral("Grupo desabilitado (cor de botão)"), page), "gbDesligado");
    auto* dlay = new QFormLayout(painelDesligado);
    auto* desligado = Named(new QLineEdit(painelDesligado), "DBEditDesligado");
    new ui::EditBinding(desligado, Main(), QStringLiteral("NOME"));
    dlay->addRow(new QLabel(QStringLiteral("Nome:"), painelDesligado), desligado);
    // Called after the edit and its label have been added, since it acts on the children the group
    // has at that moment. No rule belongs to this group, so it stays disabled.
    ui::SetChildrenEnabled(painelDesligado, false);
    auto* painelBinding =
        new ui::CheckBoxBinding(painelBox, Main(), QStringLiteral("EXIBE_PAINEL"));
    // Hides the text alone. The check box stays visible, so the panel can be brought back.
    painelBinding->OnChange = [painelBox, painelConteudo] {
      painelConteudo->setVisible(painelBox->isChecked());
    };
    rules_.push_back(painelBinding->OnChange);

    grid->addWidget(marcas, 0, 0);
    // Spans rows 0 and 1, beside the check boxes and the lists, because the three radio groups
    // together are taller than either of them.
    grid->addWidget(radios, 0, 1, 2, 1);
    grid->addWidget(listas, 1, 0);
    grid->addWidget(bloqueio, 2, 0);
    grid->addWidget(painel, 2, 1);
    grid->addWidget(painelDesligado, 3, 0);
    grid->setRowStretch(4, 1);
  }

  // Look-up code fields and speed buttons.
  void BuildLookups() {
    QWidget* page = AddPage("tsCodigos", QStringLiteral("&Códigos"));
    auto* lay = new QVBoxLayout(page);
    auto* box = Named(new QGroupBox(QStringLiteral("Campos de código com pesquisa (F3)"), page),
                      "gbCodigos");
    auto* grid = new QGridLayout(box);
    int row = 0;
    // Builds one line of the grid: caption, code edit, search button and description label in
    // columns 0 to 3. row is captured by reference and goes up by one per call, so the order of
    // the calls is the order on screen. The field is returned for further settings.
    auto field = [&](const char* edtName, const char* btnName, const char* lblName,
                     const QString& caption, const ui::LookupFieldConfig& config) {
      auto* e = Named(new QLineEdit(box), edtName);
      e->setMaximumWidth(90);
      auto* b = Named(new QToolButton(box), btnName);
      b->setText(QStringLiteral("..."));
      b->setToolTip(QStringLiteral("Pesquisa (F3)"));
      auto* l = Named(new QLabel(box), lblName);
      l->setMinimumWidth(320);
      grid->addWidget(Caption(caption, e, box), row, 0);
      grid->addWidget(e, row, 1);
      grid->addWidget(b, row, 2);
      grid->addWidget(l, row, 3);
      ++row;
      // The field makes the button a speed button and opens the search on its click and on F3.
      auto* f = new ui::LookupField(e, b, l, Main(), config, e);
      // The three fields share the one search dialog; what differs between them travels in the
      // request (statement, result column, default column, operator and parameters). The lambda
      // reaches the dialog through this, so the dialog has to outlive the form.
      f->SetSearch([this](const ui::SearchRequest& r) {
        return search_.Open(r.sql, r.resultColumn, r.defaultColumn, r.searchOperator, pgWordSearch,
                            {}, r.params);
      });
      return f;
    };

    transportadora = field("DBEdit10", "SpeedButton1", "DBText10",
                           QStringLiteral("&Transportadora:"), kTransportadora);
    field("DBEdit11", "SpeedButton2", "DBText11", QStringLiteral("&Almoxarifado padrão:"),
          kAlmoxarifado);
    // Disabled through the look-up field rather than its edit, because the field is the object
    // that knows the edit, the button and the label together.
    field("DBEdit12", "SpeedButton3", "DBText12", QStringLiteral("Categoria (desabilitada):"),
          kCategoria)
        ->SetEnabled(false);
    grid->setColumnStretch(3, 1);
    lay->addWidget(box);

    auto* botoes =
        Named(new QGroupBox(QStringLiteral("Botões rápidos (não tomam o foco)"), page), "gbBotoes");
    auto* blay = new QGridLayout(botoes);
    auto* caminho = Named(new QLineEdit(botoes), "edtCaminhoExportacao");
    (new ui::EditBinding(caminho, Main(), QStringLiteral("CAMINHO_EXPORTACAO")))->SetReadOnly(true);
    auto* pasta = Named(new QToolButton(botoes), "SpeedButton35");
    pasta->setText(QStringLiteral("Pasta..."));
    // As the group's title says, such a button does not take the focus: a click leaves it in the
    // edit where the user is typing, so that edit is not left.
    ui::MakeSpeedButton(pasta);
    blay->addWidget(Caption(QStringLiteral("Caminho de e&xportação:"), caminho, botoes), 0, 0);
    blay->addWidget(caminho, 0, 1);
    blay->addWidget(pasta, 0, 2);
    auto* adiciona = Named(new QToolButton(botoes), "btnAdicionaExcecoes");
    adiciona->setText(QStringLiteral("A&diciona Exceções"));
    ui::MakeSpeedButton(adiciona);
    auto* remove = Named(new QToolButton(botoes), "btnRemoveExcecoes");
    remove->setText(QStringLiteral("&Remove"));
    ui::MakeSpeedButton(remove);
    // Shows how a speed button looks when disabled.
    remove->setEnabled(false);
    auto* copiar = Named(new QToolButton(botoes), "btnCopiarRegras");
    copiar->setText(QStringLiteral("Copiar Regras"));
    ui::MakeSpeedButton(copiar);
    auto* lista = new QHBoxLayout;
    lista->addWidget(adiciona);
    lista->addWidget(remove);
    lista->addWidget(copiar);
    lista->addStretch();
    // Row 1, starting at column 1 and spanning two columns, so the buttons line up under the path
    // edit and not under its caption.
    blay->addLayout(lista, 1, 1, 1, 2);
    blay->setColumnStretch(1, 1);
    lay->addWidget(botoes);
    lay->addStretch();
  }

  // Data grids and the dynamic tab strip.
  void BuildLists() {
    QWidget* page = AddPage("tsListas", QStringLiteral("&Listas"));
    auto* lay = new QVBoxLayout(page);
    lay->addWidget(new QLabel(QStringLiteral("Produtos (grade sobre uma consulta, somente leitura; "
                                             "coluna de marcação e coluna de consulta):"),
                              page));
    auto* produtos = new ui::DataGrid(QStringLiteral("DBGrid1"), page);
    // The data set goes in before the column settings below, which refer to its columns by name.
    // Q_Produtos is already open and labelled at this point, thanks to OpenData.
    produtos->SetDataSet(&data_.Q_Produtos);
    produtos->Model()->SetCheckBoxColumn(QStringLiteral("ASSUME_VOLUME_NOTA"), Value(1), Value(0));
    // Translates for display: "A" reads "Ativo" and any other text reads "Descontinuado", so a new
    // status code would need its own case here.
    produtos->Model()->SetLookupColumn(QStringLiteral("ATIVO"), [](const Value& v) {
      return v.AsString() == QLatin1String("A") ? QStringLiteral("Ativo")
                                                : QStringLiteral("Descontinuado");
    });
    produtos->SetReadOnly(true);
    lay->addWidget(produtos, 3);

    lay->addWidget(new QLabel(
        QStringLiteral("Almoxarifados por empresa (abas criadas a partir dos dados):"), page));
    auto* bar = Named(new QTabBar(page), "tbsEmpresas");
    bar->setExpanding(false);
    lay->addWidget(bar);
    strip_ = new ui::TabStrip(bar);
    auto* almox = new ui::DataGrid(QStringLiteral("DBGrid2"), page);
    lay->addWidget(almox, 2);
    // Loads the warehouses of the selected tab. The query is closed before its parameter changes
    // and opened again to run with the new company; the labels are set after each Open, on the
    // fields of the reopened query.
    strip_->OnChange = [this, almox] {
      Query& q = data_.Q_Almoxarifados;
      q.Close();
      q.ParamByName(QStringLiteral("empresa")) = strip_->CurrentKey();
      q.Open();
      q.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
          .SetDisplayLabel(QStringLiteral("Código"));
      q.FieldByName(QStringLiteral("NOME")).SetDisplayLabel(QStringLiteral("Nome"));
      q.FieldByName(QStringLiteral("ATIVO")).SetDisplayLabel(QStringLiteral("Ativo"));
      // The grid is attached on the first run alone, because the query has no columns to show
      // before it is opened. Later runs reopen the query the grid already has.
      if (!almox->DataSet()) {
        almox->SetDataSet(&q);
        almox->Model()->SetCheckBoxColumn(QStringLiteral("ATIVO"), Value(1), Value(0));
      }
      almox->resizeColumnsToContents();
    };
    // OnChange is assigned before this call, so the handler is in place while the tabs are being
    // created from Q_Empresas.
    strip_->Rebuild(data_.Q_Empresas, QStringLiteral("CODIGO_EMPRESA"),
                    QStringLiteral("NOME_FANTASIA"));
    // Called directly so that the warehouse query is open and its grid attached before the form is
    // first shown, without waiting for a click on a tab.
    strip_->OnChange();
    // The columns are fitted to their contents first; then the last one takes the space that is
    // left.
    produtos->resizeColumnsToContents();
    produtos->horizontalHeader()->setStretchLastSection(true);
    almox->horizontalHeader()->setStretchLastSection(true);
  }

  // The vertical property grid with categories, locked, hidden and button rows.
  void BuildPropertyGrid() {
    QWidget* page = AddPage("tsGrade", QStringLiteral("&Grade de propriedades"));
    auto* lay = new QVBoxLayout(page);
    auto* grid = Named(new ui::PropertyGrid(page), "cxDBVerticalGrid1");
    // The rows added below name their columns only, so this source decides which data set they
    // read: the same row the other pages use.
    grid->SetDataSource(Main());
    using K = ui::PropertyKind;
    using R = ui::PropertyRow;
    const QString fat = QStringLiteral("catFaturamento");
    const QString exp = QStringLiteral("catExpedicao");
    const QString vol = QStringLiteral("catVolumes");
    // The rows are built as local values and handed over by copy in AddRows. A property such as
    // locked or decimals must therefore be set before that call; later changes to these variables
    // would not reach the grid.
    R serie = R::Editor(K::Text, QStringLiteral("VG_SERIE"), QStringLiteral("Série padrão"),
                        QStringLiteral("PG_SERIE"), fat);
    R atualiza =
        R::Editor(K::CheckBox, QStringLiteral("VG_ATUALIZA"),
                  QStringLiteral("Atualiza preço na nota"), QStringLiteral("PG_ATUALIZA"), fat);
    atualiza.checkedValue = Value(1);
    atualiza.uncheckedValue = Value(0);
    R tipo = R::Editor(K::Choice, QStringLiteral("VG_TIPO_DOC"),
                       QStringLiteral("Tipo de documento"), QStringLiteral("PG_TIPO_DOC"), fat);
    // items and values are paired by position: the stored 'N' is shown as "Nota fiscal".
    tipo.items = {QStringLiteral("Nota fiscal"), QStringLiteral("Cupom"),
                  QStringLiteral("Romaneio")};
    tipo.values = {Value("N"), Value("C"), Value("R")};
    R categoria =
        R::Editor(K::Lookup, QStringLiteral("VG_CATEGORIA"), QStringLiteral("Categoria de pedido"),
                  QStringLiteral("PG_CATEGORIA"), fat);
    // Keeps a pointer into data_, one more reason for the data to outlive the form. OpenData has
    // already opened this list, and listKey is the column compared with PG_CATEGORIA.
    categoria.listQuery = &data_.Q_Categorias;
    categoria.listKey = QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO");
    categoria.listText = QStringLiteral("DESCRICAO");
    R desconto =
        R::Editor(K::Number, QStringLiteral("VG_PERC_DESCONTO"),
                  QStringLiteral("Desconto máximo (%)"), QStringLiteral("PG_PERC_DESCONTO"), fat);
    desconto.displayFormat = QStringLiteral(",0.00");
    // The stored 0.7291667 is 17.5 hours out of 24, so 17:30.
    R corte = R::Editor(K::Time, QStringLiteral("VG_HORA_CORTE"), QStringLiteral("Hora de corte"),
                        QStringLiteral("PG_HORA_CORTE"), fat);
    R controle = R::Editor(K::Date, QStringLiteral("VG_DATA_CONTROLE"),
                           QStringLiteral("Início do controle (bloqueada)"),
                           QStringLiteral("PG_DATA_CONTROLE"), fat);
    // Locked for good: unlike VG_DIAS_RETENCAO, no handler unlocks it.
    controle.locked = true;
    R volumes =
        R::Editor(K::Number, QStringLiteral("VG_QTDE_VOLUMES"), QStringLiteral("Volumes por carga"),
                  QStringLiteral("PG_QTDE_VOLUMES"), vol);
    volumes.decimals = 0;
    R etiqueta = R::Editor(K::CheckBox, QStringLiteral("VG_ETIQUETA"),
                           QStringLiteral("Utiliza etiqueta de rastreio"),
                           QStringLiteral("PG_ETIQUETA"), exp);
    etiqueta.checkedValue = Value(1);
    etiqueta.uncheckedValue = Value(0);
    R retencao = R::Editor(K::Number, QStringLiteral("VG_DIAS_RETENCAO"),
                           QStringLiteral("Dias de retenção (bloqueada)"),
                           QStringLiteral("PG_DIAS_RETENCAO"), exp);
    retencao.decimals = 0;
    // Starts locked because the demo row has PG_ETIQUETA = 0. This has to agree with the handler
    // below, which runs on a change of value.
    retencao.locked = true;
    retencao.hint = QStringLiteral("Liberada quando a etiqueta de rastreio é usada");
    R oculta = R::Editor(K::Text, QStringLiteral("VG_OCULTA"), QStringLiteral("Linha oculta"),
                         QStringLiteral("PG_OCULTA"), exp);
    // The row is given to the grid like the others and has a stored value, "não aparece"; seeing
    // that text in the window would mean that hiding does not work.
    oculta.hidden = true;
    // Not tied to a column: the text it shows comes from ComputedValue below.
    R excecoes = R::Editor(K::Button, QStringLiteral("VG_EXCECOES"),
                           QStringLiteral("Estações de expedição"), QString(), exp);
    excecoes.buttonText = QStringLiteral("...");
    // A category comes before its rows, which refer to it by name. The third argument nests
    // catVolumes inside catExpedicao, so VG_QTDE_VOLUMES ends up two levels deep.
    grid->AddRows({R::Category(fat, QStringLiteral("Faturamento")), serie, atualiza, tipo,
                   categoria, desconto, corte, controle,
                   R::Category(exp, QStringLiteral("Expedição")),
                   R::Category(vol, QStringLiteral("Volumes"), exp), volumes, etiqueta, retencao,
                   oculta, excecoes});
    grid->ComputedValue(QStringLiteral("VG_EXCECOES"), [] { return QStringLiteral("2 estações"); });
    // Ties the retention days to the label option: a value of 1 unlocks the row and any other
    // locks it. It reads the field, not the grid's cell, so the field must already hold the new
    // value when this is called.
    grid->OnValueChanged(QStringLiteral("VG_ETIQUETA"), [this, grid] {
      const bool on = data_.MainTable.FieldByName(QStringLiteral("PG_ETIQUETA")).AsInteger() == 1;
      grid->SetRowLocked(QStringLiteral("VG_DIAS_RETENCAO"), !on);
    });
    // Comes after AddRows, since expanding acts on the rows already present.
    grid->expandAll();
    lay->addWidget(grid);
    lay->addWidget(new QLabel(
        QStringLiteral("Linhas bloqueadas aparecem em cinza; a linha \"Linha oculta\" existe e "
                       "está escondida por código."),
        page));
    grid->header()->resizeSection(0, 320);
  }

  // Page controls nested three levels deep, one page hidden by code.
  void BuildNestedPages() {
    QWidget* page = AddPage("tsPaginas", QStringLiteral("&Páginas"));
    auto* lay = new QVBoxLayout(page);
    auto* nivel2 = Named(new QTabWidget(page), "PageControl2");
    lay->addWidget(nivel2);
    auto* pedido = Named(new QWidget(nivel2), "tsPedido");
    auto* entrega = Named(new QWidget(nivel2), "tsEntrega");
    auto* oculta = Named(new QWidget(nivel2), "tsOculta");
    nivel2->addTab(pedido, QStringLiteral("Pedido"));
    nivel2->addTab(entrega, QStringLiteral("Entrega"));
    nivel2->addTab(oculta, QStringLiteral("Oculta por código"));
    // The page must already be a tab of this control before it can be hidden, so this follows the
    // addTab calls.
    ui::SetPageVisible(nivel2, oculta, false);

    auto* play = new QVBoxLayout(pedido);
    // The third level: PageControl1 holds PageControl2, whose first page holds this one.
    // Screenshots changes the top-level tabs alone, so its picture shows whichever inner pages are
    // current.
    auto* nivel3 = Named(new QTabWidget(pedido), "PageControl3");
    play->addWidget(nivel3);
    auto* geral = Named(new QWidget(nivel3), "tsPedidoGeral");
    auto* horario = Named(new QWidget(nivel3), "tsPedidoHorario");
    nivel3->addTab(geral, QStringLiteral("Geral"));
    nivel3->addTab(horario, QStringLiteral("Horário de digitação"));
    auto* glay = new QFormLayout(geral);
    auto* nome = Named(new QLineEdit(geral), "DBEditPaginaNome");
    // The same column as DBEdit1 on the first page, so one value can be compared across nesting
    // levels.
    new ui::EditBinding(nome, Main(), QStringLiteral("NOME"));
    glay->addRow(new QLabel(QStringLiteral("Nome (3º nível):"), geral), nome);
    auto* valor = Named(new QLineEdit(geral), "DBEditPaginaValor");
    new ui::EditBinding(valor, Main(), QStringLiteral("VALOR"));
    glay->addRow(new QLabel(QStringLiteral("Valor:"), geral), valor);
    auto* hlay = new QFormLayout(horario);
    auto* ini = Named(new QLineEdit(horario), "edtPaginaHoraInicial");
    new ui::TimeBinding(ini, Main(), QStringLiteral("HORA_INICIAL"));
    hlay->addRow(new QLabel(QStringLiteral("Hora inicial:"), horario), ini);

    auto* elay = new QFormLayout(entrega);
    auto* data = Named(new QLineEdit(entrega), "edtPaginaData");
    new ui::DateBinding(data, Main(), QStringLiteral("DATA_INICIO"));
    elay->addRow(new QLabel(QStringLiteral("Data de início:"), entrega), data);
    lay->addWidget(new QLabel(
        QStringLiteral("Três níveis de páginas; a página \"Oculta por código\" existe e não "
                       "aparece."),
        page));
  }

  // Not owned. The destructor releases bindings that use this data, so it must still be alive at
  // that moment.
  GalleryData& data_;
  // Not owned either; used by the look-up fields whenever a search is opened.
  TF_PesquisaGlobalXE& search_;
  // Null until BuildLists, whose change handler asks it for the key of the current tab.
  ui::TabStrip* strip_ = nullptr;
  // Filled by BuildChoices while the form is being built and run by OnShow.
  std::vector<std::function<void()>> rules_;
  QToolButton* B_Novo = nullptr;
  QToolButton* B_Grava = nullptr;
  QToolButton* B_Sair = nullptr;
};

// Handling an event can queue new ones, such as a layout that asks for a repaint, so a single pass
// may leave work pending. Five passes let these follow-ups run before a picture is taken.
void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// grab() renders the widget itself, and the ".png" ending of the path selects the format. The
// result is reported on standard error in both cases and returned, so the caller decides whether
// to go on.
bool Save(QWidget* widget, const QString& path) {
  const bool ok = widget->grab().save(path);
  QTextStream(stderr) << (ok ? "gravado " : "falhou ") << path << '\n';
  return ok;
}

// One picture per page of the gallery, then the search dialog opened by the transport look-up
// field (the modal hook takes the picture while the dialog is on screen).
int Screenshots(TF_Galeria& form, const QString& dir) {
  // mkpath also succeeds when the folder already exists, so repeated runs can use the same one.
  if (!QDir().mkpath(dir)) return 1;
  bool ok = true;
  form.show();
  Settle();
  for (int i = 0; i < form.PageControl1->count(); ++i) {
    form.PageControl1->setCurrentIndex(i);
    Settle();
    // Drops the "ts" prefix and lowers the case: page tsEdicoes becomes "edicoes", and with i = 0
    // the file is gallery-01-edicoes.png.
    const QString name = form.pages[static_cast<std::size_t>(i)]->objectName().mid(2).toLower();
    // "&=" does not skip its right side, so a failed picture is remembered in ok while the
    // remaining pages are still saved.
    ok &= Save(
        &form,
        QStringLiteral("%1/gallery-%2-%3.png").arg(dir).arg(i + 1, 2, 10, QChar('0')).arg(name));
  }
  // Index 2 is the third page, the one BuildLookups makes; the carrier field should be on the
  // visible page when its search opens.
  form.PageControl1->setCurrentIndex(2);
  Settle();
  // Stays false if the dialog does not appear, for instance because the search failed, so that
  // case also ends in exit status 1.
  bool grabbed = false;
  {
    // The inner block limits the hook to this one search.
    ui::ModalHookScope hook([&](QDialog& dialog) {
      Settle();
      grabbed = Save(&dialog, dir + QStringLiteral("/pesquisa.png"));
    });
    ui::Guarded([&] { form.transportadora->Search(); });
  }
  return ok && grabbed ? 0 : 1;
}

}  // namespace

// Exit status: 2 for wrong arguments, 1 when the folder, the database or the form could not be
// prepared or a picture is missing, 0 otherwise. Data is prepared first, then the search dialog,
// then the form, and they are released in reverse.
int main(int argc, char** argv) {
  ui::GuardedApplication app(argc, argv);
  // Set before any control is created, so that code using the default locale works with Brazilian
  // number and date conventions from the start.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  QString screenshotDir;
  const QStringList args = QCoreApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    // The option needs a value after it: a final "--screenshot" fails the second test and leads to
    // the usage text. The folder name is consumed by ++i, and if the option is repeated the last
    // folder wins.
    if (args[i] == QLatin1String("--screenshot") && i + 1 < args.size()) {
      screenshotDir = args[++i];
    } else {
      QTextStream(stderr) << "uso: erp_gallery [--screenshot PASTA]\n";
      return 2;
    }
  }

  // Declared before the connection, so it is destroyed after it: the folder and the database in it
  // are removed once the connection is gone.
  QTemporaryDir dir;
  if (!dir.isValid()) {
    QTextStream(stderr) << "não foi possível criar a pasta temporária\n";
    return 1;
  }
  const QString path = dir.filePath(QStringLiteral("galeria.db"));
  const QString user = QStringLiteral("GALERIA");
  const QString password = RandomPassword();
  // Declared outside the guarded block so that they outlive it, and in order of dependency. Locals
  // are destroyed in reverse, so the early return below also releases the form before the search
  // dialog, the data and the connection.
  erp::db::Connection connection;
  std::unique_ptr<GalleryData> data;
  std::unique_ptr<TF_PesquisaGlobalXE> search;
  std::unique_ptr<TF_Galeria> form;
  const bool ready = ui::Guarded([&] {
    // The sequence matters: the file must exist before a user can be added, and the user must have
    // this password before the connection logs in.
    erp::database::CreateDatabase(path);
    erp::database::SetPassword(path, user, password);
    connection.SetDatabaseName(path);
    connection.SetUserName(user);
    connection.SetPassword(password);
    connection.Open();
    connection.Execute(QString::fromUtf8(kCreateTable));
    erp::db::ParamList p;
    // A second random value, unrelated to the login password; its ten characters fit the
    // VARCHAR2(30) column.
    p.Set(QStringLiteral("senha"), RandomPassword().left(10));
    p.Set(QStringLiteral("data_inicio"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    p.Set(QStringLiteral("data_controle"), QDateTime(QDate(2024, 2, 20), QTime(0, 0)));
    // The line break in the middle gives the memo two lines to show.
    p.Set(QStringLiteral("observacao"),
          QStringLiteral("Entregas somente em dias úteis.\r\nConferir a temperatura da carga "
                         "na expedição."));
    connection.Execute(QString::fromUtf8(kInsertRow), p);
    // The table and its row exist by now, so OpenData can read them; the form comes last because
    // its constructor uses both the open queries and the search dialog.
    data = std::make_unique<GalleryData>(connection);
    OpenData(*data);
    search = std::make_unique<TF_PesquisaGlobalXE>(&connection);
    form = std::make_unique<TF_Galeria>(*data, *search);
  });
  if (!ready) return 1;

  int rc = 0;
  if (!screenshotDir.isEmpty()) {
    rc = Screenshots(*form, screenshotDir);
  } else {
    // The dialog's result is not used: closing the window by any means leaves rc at 0.
    form->exec();
  }
  // The form goes first because its destructor releases bindings that still refer to the data; the
  // search dialog and the queries follow, and the connection they use is closed last.
  form.reset();
  search.reset();
  data.reset();
  connection.Close();
  return rc;
}
