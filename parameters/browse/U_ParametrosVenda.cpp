#include "parameters/browse/U_ParametrosVenda.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "globals/Global_Library.h"
#include "parameters/browse/ParametrosConsulta.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheAlteraVarias.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheComparaEmpresas.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheVerificaEmpresas.h"
#include "parameters/editor/EditorBuilder.h"
#include "parameters/editor/IndiceParametros.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "parameters/record/U_ParametrosVendaGravacao.h"
#include "parameters/record/U_ParametrosVendaValidacao.h"
#include "platform/ui/CheckBoxBinding.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatabaseMessages.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MemoBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroupBinding.h"

using erp::db::Field;
using erp::db::Query;
using erp::parameters::ParametrosVendaColumns;

namespace {

const QString kCodigoEmpresa = QStringLiteral("CODIGO_EMPRESA");
const QString kRazaoSocial = QStringLiteral("RAZAO_SOCIAL");

// The grid's columns: field, caption, design width.
struct Coluna {
  const QString& field;
  const char16_t* caption;
  int width;
};
const Coluna kColunas[] = {
    {kCodigoEmpresa, u"Empresa", 103},
    {kRazaoSocial, u"Razão Social", 747},
};

erp::db::Connection* ConexaoPadrao(erp::db::Connection* connection) {
  if (connection) return connection;
  return Global_Library ? &Global_Library->DBXConnection : nullptr;
}

// Grid resizes reach the screen, which spreads the width over the two columns.
class GridResizeWatch : public QObject {
 public:
  GridResizeWatch(QObject* parent, std::function<void()> onResize)
      : QObject(parent), onResize_(std::move(onResize)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) onResize_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onResize_;
};

}  // namespace

TF_ParametrosVenda::TF_ParametrosVenda(erp::db::Connection* connection, QWidget* parent)
    : TCF_EntryGridXE(ConexaoPadrao(connection), parent),
      Q_ObservacaoBloqueioDevolucao(ConexaoPadrao(connection)) {
  setObjectName(QStringLiteral("F_ParametrosVenda"));
  setWindowTitle(QStringLiteral("Parâmetros Módulo de Vendas"));
  resize(880, 520);

  // The grid shows two columns of a row of some eight hundred: the list reads those, and a row is
  // read whole when it is opened for editing (or anything else asks for its other columns).
  MainTable.SetSQL(erp::parameters::ParametrosVendaListaSql());
  MainTable.SetRowSQL(erp::parameters::ParametrosVendaLinhaSql(), kCodigoEmpresa);
  MainTable.SetCachedUpdates(true);
  MainTable.SetUpdateTableName(QStringLiteral("vorta_ven.parametros"));
  // One row per company: a second one is refused by the database, and said in this screen's words.
  erp::ui::SayDuplicateAs(
      QStringLiteral("VORTA_VEN.PARAMETROS"), {QStringLiteral("CODIGO_EMPRESA")},
      [](const std::vector<erp::db::Value>& values) {
        if (values.empty() || values[0].IsNull()) {
          return QStringLiteral("Já existem parâmetros para esta empresa.");
        }
        return QStringLiteral("Já existem parâmetros para a empresa %1.").arg(values[0].AsString());
      });
  MainTable.AfterOpen = [this](Query& q) { MainTableAfterOpen(q); };
  MainTable.AfterInsert = [this](Query& q) { MainTableAfterInsert(q); };
  MainTable.BeforePost = [this](Query& q) { MainTableBeforePost(q); };
  MainTable.AfterPost = [this](Query& q) { MainTableAfterPost(q); };

  Q_ObservacaoBloqueioDevolucao.SetName(QStringLiteral("Q_ObservacaoBloqueioDevolucao"));
  Q_ObservacaoBloqueioDevolucao.SetSQL(erp::parameters::ObservacaoBloqueioDevolucaoSql());
  Q_ObservacaoBloqueioDevolucao.SetCachedUpdates(true);
  Q_ObservacaoBloqueioDevolucao.SetUpdateTableName(QStringLiteral("vorta_ven.parametros"));
  Q_ObservacaoBloqueioDevolucao.BeforeOpen = [this](Query& q) {
    Q_ObservacaoBloqueioDevolucaoBeforeOpen(q);
  };
  Q_ObservacaoBloqueioDevolucao.AfterOpen = [this](Query& q) {
    Q_ObservacaoBloqueioDevolucaoAfterOpen(q);
  };
  DS_ObservacaoBloqueioDevolucao.SetName(QStringLiteral("DS_ObservacaoBloqueioDevolucao"));
  DS_ObservacaoBloqueioDevolucao.SetDataSet(&Q_ObservacaoBloqueioDevolucao);

  SetToolButtonVisible(btnFiltro, false);
  SetToolButtonVisible(btnImprime, false);

  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(0, 0, 0, 0);
  cxGrid1 = new erp::ui::DataGrid(QStringLiteral("cxGrid1"), ClientArea());
  SetDesignClass(cxGrid1, QStringLiteral("TcxGrid"));
  layout->addWidget(cxGrid1);
  // Only the company's code and name are listed; the columns are left out of the grid before
  // the data set is attached, so the grid never lays out the other eight hundred.
  QStringList shown;
  for (const Coluna& c : kColunas) shown << c.field;
  for (const QString& name : ParametrosVendaColumns()) {
    if (!shown.contains(name)) cxGrid1->HideColumn(name);
  }
  cxGrid1->SetReadOnly(true);
  cxGrid1->SetDataSet(&MainTable);
  cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid1->verticalHeader()->hide();
  cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  cxGrid1->horizontalHeader()->setStretchLastSection(true);
  connect(cxGrid1->Model(), &QAbstractItemModel::modelReset, this, [this] { AjustaColunas(); });
  cxGrid1->installEventFilter(new GridResizeWatch(this, [this] { AjustaColunas(); }));

  connect(btnNovo, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { btnNovoClick(); }));
  connect(btnAltera, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnAlteraClick(); }));
  connect(btnExclui, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnExcluiClick(); }));
  connect(btnLocaliza, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnLocalizaClick(); }));
  btnCompara = AddToolButton(QStringLiteral("btnCompara"), QStringLiteral("&Compara"),
                             QStringLiteral("Comparar os parâmetros de duas empresas"));
  connect(btnCompara, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnComparaClick(); }));
  btnVerificaEmpresas = AddToolButton(
      QStringLiteral("btnVerificaEmpresas"), QStringLiteral("&Verificar Empresas"),
      QStringLiteral("Verificar se a gravação aceitaria os parâmetros gravados de cada empresa"));
  connect(btnVerificaEmpresas, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnVerificaEmpresasClick(); }));
  btnAlteraVarias =
      AddToolButton(QStringLiteral("btnAlteraVarias"), QStringLiteral("Alterar &Várias"),
                    QStringLiteral("Alterar parâmetros em várias empresas de uma vez"));
  connect(btnAlteraVarias, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnAlteraVariasClick(); }));
  connect(cxGrid1, &QAbstractItemView::doubleClicked, this,
          erp::ui::GuardedSlot([this] { btnAlteraClick(); }));

  OnShow = [this] { FormShow(); };
  HabilitaBotoes();
}

TF_ParametrosVenda::~TF_ParametrosVenda() {
  delete F_ParametrosVendaDetalhe.data();
  DS_ObservacaoBloqueioDevolucao.SetDataSet(nullptr);
  cxGrid1->SetDataSet(nullptr);
}

void TF_ParametrosVenda::FormShow() {
  btnLocalizaClick();
  // Once the list is on screen and the user reads it, the editor is built once and discarded:
  // what Qt loads on first use (fonts, styles, icons, the widget classes) is then loaded, and the
  // first opening is as quick as the later ones. It waits for the first paint: run before it, it
  // kept the list from appearing for as long as it took.
  preparaAposPintura_ = true;
}

void TF_ParametrosVenda::paintEvent(QPaintEvent* event) {
  TCF_EntryGridXE::paintEvent(event);
  if (!preparaAposPintura_) return;
  preparaAposPintura_ = false;
  // The list's own paint follows in the same pass; the timer runs once the pass is done.
  QTimer::singleShot(0, this, erp::ui::GuardedSlot([this] { PreparaEditor(); }));
}

void TF_ParametrosVenda::PreparaEditor() {
  if (editorPreparado_ || F_ParametrosVendaDetalhe) return;
  editorPreparado_ = true;
  TF_ParametrosVendaDetalhe editor(this);
  editor.ensurePolished();
}

void TF_ParametrosVenda::Reabre() {
  MainTable.Close();
  MainTable.Open();
}

void TF_ParametrosVenda::btnLocalizaClick() {
  Reabre();
}

// New, Alter and Delete each create the editor, keep the reference to it while it runs and
// release it afterwards, also when an error escapes.
namespace {

class EditorDaOperacao {
 public:
  EditorDaOperacao(QPointer<TF_ParametrosVendaDetalhe>& reference, QWidget* owner,
                   Query* observacao)
      : reference_(reference) {
    reference_ = new TF_ParametrosVendaDetalhe(owner);
    reference_->Q_ObservacaoBloqueioDevolucao = observacao;
  }
  ~EditorDaOperacao() {
    delete reference_.data();
    reference_ = nullptr;
  }
  EditorDaOperacao(const EditorDaOperacao&) = delete;
  EditorDaOperacao& operator=(const EditorDaOperacao&) = delete;
  TF_ParametrosVendaDetalhe& operator*() const { return *reference_; }

 private:
  QPointer<TF_ParametrosVendaDetalhe>& reference_;
};

// Runs the operation, then reads the list again; when the operation fails the list is still read
// again and the operation's error goes on (an error of the reading itself then gives way to it).
template <typename Operation, typename Reread>
void ThenReread(Operation&& operation, Reread&& reread) {
  try {
    operation();
  } catch (...) {
    try {
      reread();
    } catch (...) {
    }
    throw;
  }
  reread();
}

}  // namespace

void TF_ParametrosVenda::btnNovoClick() {
  ThenReread(
      [this] {
        EditorDaOperacao editor(F_ParametrosVendaDetalhe, this, &Q_ObservacaoBloqueioDevolucao);
        (*editor).NovoRegistro(MainTable);
      },
      [this] { Reabre(); });
}

void TF_ParametrosVenda::btnAlteraClick() {
  ThenReread(
      [this] {
        // Owned by the application, not by this screen.
        EditorDaOperacao editor(F_ParametrosVendaDetalhe, nullptr, &Q_ObservacaoBloqueioDevolucao);
        (*editor).AlteraRegistro(MainTable);
      },
      [this] { btnLocalizaClick(); });
}

void TF_ParametrosVenda::btnExcluiClick() {
  EditorDaOperacao editor(F_ParametrosVendaDetalhe, this, &Q_ObservacaoBloqueioDevolucao);
  // The deleted row leaves the data set itself: the list is not read again.
  (*editor).ExcluiRegistro(MainTable, true);
}

void TF_ParametrosVenda::MainTableAfterOpen(Query& dataSet) {
  HabilitaBotoes();
  SetFlagKey(dataSet, kCodigoEmpresa);
  SetFlagField(dataSet, erp::parameters::ParametrosVendaNeverWritten(), 0);
  for (const erp::parameters::ColumnInfo& c : erp::parameters::AllColumns()) {
    if (c.displayFormat.isEmpty()) continue;
    if (Field* f = dataSet.FindField(c.name.toString())) {
      f->SetDisplayFormat(c.displayFormat.toString());
    }
  }
  for (const Coluna& c : kColunas) {
    if (Field* f = dataSet.FindField(c.field)) f->SetDisplayLabel(QString::fromUtf16(c.caption));
  }
  if (QHeaderView* header = cxGrid1 ? cxGrid1->horizontalHeader() : nullptr) {
    emit cxGrid1->Model()->headerDataChanged(Qt::Horizontal, 0, std::max(0, header->count() - 1));
  }
}

void TF_ParametrosVenda::MainTableBeforePost(Query& dataSet) {
  // The row is checked only when it comes from the editor (the one path that posts it); the
  // first failing check has told the user and stops the save here.
  if (F_ParametrosVendaDetalhe) {
    erp::parameters::ValidaParametros(dataSet, *F_ParametrosVendaDetalhe,
                                      &Q_ObservacaoBloqueioDevolucao);
  }
  GravaValoresIniciaisLidos();
}

void TF_ParametrosVenda::MainTableAfterPost(Query& dataSet) {
  // The DANFE text, then the row itself, inside the save's transaction: the editor's save
  // commits once at its end, and its own apply finds nothing left to write.
  erp::parameters::GravaDadosAdicionaisDanfe(
      dataSet,
      erp::parameters::TextoDadosAdicionaisDanfe(dataSet, F_ParametrosVendaDetalhe.data()));
  erp::parameters::AplicaParametros(dataSet);
}

void TF_ParametrosVenda::GravaValoresIniciaisLidos() {
  if (MainTable.State() != erp::db::DataSetState::Edit) return;
  const Field* marcas =
      MainTable.FindField(QString::fromLatin1(erp::parameters::kColunasLidasNulas));
  if (!marcas || marcas->IsNull()) return;
  const QStringList nulas = marcas->AsString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
  QStringList sets;
  erp::db::ParamList params;
  // Only the catalogue's own column names reach the statement; the values are bound.
  for (const erp::parameters::ReadDefault& d : erp::parameters::ParametrosVendaReadDefaults()) {
    if (!nulas.contains(d.column)) continue;
    sets << QStringLiteral("%1 = NVL(%1, :%1)").arg(d.column);
    params.Set(d.column, d.text ? erp::db::Value(d.value) : erp::db::Value(d.value.toDouble()));
  }
  if (sets.isEmpty()) return;
  params.Set(kCodigoEmpresa, MainTable.FieldByName(kCodigoEmpresa).OldValue());
  MainTable.GetConnection()->Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET ") +
                                         sets.join(QStringLiteral(", ")) +
                                         QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                                     params);
}

void TF_ParametrosVenda::Q_ObservacaoBloqueioDevolucaoBeforeOpen(Query& dataSet) {
  erp::db::Value empresa;
  if (MainTable.Active() && MainTable.RecNo() > 0) {
    empresa = MainTable.FieldByName(kCodigoEmpresa).AsValue();
  }
  dataSet.ParamByName(kCodigoEmpresa) = empresa;
}

void TF_ParametrosVenda::Q_ObservacaoBloqueioDevolucaoAfterOpen(Query& dataSet) {
  // Only the observation is written through this data set; the row's other columns belong to
  // MainTable.
  SetFlagKey(dataSet, kCodigoEmpresa);
  SetFlagField(dataSet,
               {QStringLiteral("ID_SETOR_INDUSTRIA"), QStringLiteral("ID_MOTIVO_BLOQUEIO")}, 0);
}

void TF_ParametrosVenda::AjustaColunas() {
  if (!cxGrid1) return;
  const int available = cxGrid1->viewport()->width();
  int total = 0;
  for (const Coluna& c : kColunas) total += c.width;
  for (const Coluna& c : kColunas) {
    const int column = cxGrid1->Model()->ColumnOf(c.field);
    if (column < 0) continue;
    const int width = available > 0 ? c.width * available / total : c.width;
    cxGrid1->setColumnWidth(column, width);
  }
}

// ---------------------------------------------------------------------------------------------
// Comparing two companies

namespace {

// The two companies' rows read whole, as the editor reads them, and what differs between them.
std::vector<DiferencaMostrada> ComparaEmpresas(erp::db::Connection* conexao, int a, int b) {
  Query linhaA(conexao);
  Query linhaB(conexao);
  for (auto [linha, empresa] : {std::pair{&linhaA, a}, std::pair{&linhaB, b}}) {
    linha->SetSQL(erp::parameters::ParametrosVendaLinhaSql());
    linha->ParamByName(kCodigoEmpresa) = erp::db::Value(empresa);
    linha->Open();
  }
  std::vector<DiferencaMostrada> out;
  if (linhaA.IsEmpty() || linhaB.IsEmpty()) return out;
  for (const erp::parameters::Diferenca& d : erp::parameters::Diferencas(linhaA, linhaB)) {
    const erp::parameters::Parametro& p = *d.parametro;
    out.push_back({p.alvo, p.abaLegenda, p.pagina, p.legenda, d.valorA, d.valorB});
  }
  return out;
}

}  // namespace

void TF_ParametrosVenda::btnComparaClick() {
  // The companies listed (the user's own), read apart so that the list keeps its current row.
  std::vector<EmpresaComparavel> empresas;
  Query lista(MainTable.GetConnection());
  lista.SetSQL(erp::parameters::ParametrosVendaListaSql());
  lista.Open();
  for (lista.First(); !lista.Eof(); lista.Next()) {
    empresas.push_back({static_cast<int>(lista.FieldByName(kCodigoEmpresa).AsInteger()),
                        lista.FieldByName(kRazaoSocial).AsString()});
  }
  if (empresas.size() < 2) {
    erp::ui::Messages().Information(
        QStringLiteral("São necessárias duas empresas com parâmetros para comparar."));
    return;
  }
  const int atual = MainTable.Active() && !MainTable.IsEmpty()
                        ? static_cast<int>(MainTable.FieldByName(kCodigoEmpresa).AsInteger())
                        : empresas.front().codigo;
  int outra = empresas.front().codigo == atual ? empresas[1].codigo : empresas.front().codigo;
  TF_ParametrosVendaDetalheComparaEmpresas dialogo(this);
  erp::db::Connection* conexao = MainTable.GetConnection();
  dialogo.Compara = [conexao](int a, int b) { return ComparaEmpresas(conexao, a, b); };
  dialogo.AbreEditor = [this](int empresa, const QString& alvo) {
    AbreEditorNoParametro(empresa, alvo);
  };
  dialogo.DefineEmpresas(empresas, atual, outra);
  erp::ui::ShowModal(dialogo);
}

void TF_ParametrosVenda::AbreEditorNoParametro(int empresa, const QString& alvo) {
  if (!MainTable.Locate(kCodigoEmpresa, {erp::db::Value(empresa)})) return;
  ThenReread(
      [&] {
        EditorDaOperacao editor(F_ParametrosVendaDetalhe, nullptr, &Q_ObservacaoBloqueioDevolucao);
        TF_ParametrosVendaDetalhe& e = *editor;
        // The editor's own show runs first; then the setting is brought into view.
        e.OnShow = [&e, show = e.OnShow, alvo] {
          if (show) show();
          e.MostraControle(alvo);
        };
        e.AlteraRegistro(MainTable);
      },
      [this] { btnLocalizaClick(); });
}

// ---------------------------------------------------------------------------------------------
// Checking every company

namespace {

// The tab captions on the way to the widget, outermost first ("Faturamento / Fundeinfra").
QString AbasAte(QWidget* w) {
  QStringList abas;
  for (QWidget* page = w ? erp::ui::PageOf(w) : nullptr; page; page = erp::ui::PageOf(page)) {
    QTabWidget* tabs = nullptr;
    for (QWidget* p = page->parentWidget(); p && !tabs; p = p->parentWidget()) {
      tabs = qobject_cast<QTabWidget*>(p);
    }
    if (!tabs) break;
    abas.prepend(tabs->tabText(tabs->indexOf(page)).remove(QLatin1Char('&')));
  }
  return abas.join(erp::parameters::kSeparadorLugar);
}

// The company's stored row as the editor shows it (hidden, with no right to write), then the
// editor's own checks and the save's, all in one transaction rolled back: what the save would
// refuse, with the setting or page the refusal points at.
std::optional<RecusaDaEmpresa> VerificaEmpresa(TF_ParametrosVendaDetalhe& e, Query& linhas,
                                               Query* observacao, int empresa) {
  if (!linhas.Locate(kCodigoEmpresa, {erp::db::Value(empresa)})) return std::nullopt;
  e.MainTable = &linhas;
  e.NO_Insert = e.NO_Update = e.NO_Delete = true;
  QWidget* paginaAntes = nullptr;
  const auto fecha = [&] {
    if (linhas.IsEditing()) linhas.Cancel();
    e.FormClose();
    // The hidden controls stop following the browse list until the next company is shown.
    e.dsMainTable.SetDataSet(nullptr);
  };
  linhas.Edit();
  erp::parameters::RecusaSemGravar r;
  try {
    r = erp::parameters::ValidaSemGravar(linhas, e, observacao, [&] {
      e.FormShow();
      paginaAntes = e.PageControl1 ? e.PageControl1->currentWidget() : nullptr;
      e.ChecagensDeGravacao();
    });
  } catch (...) {
    fecha();
    throw;
  }
  QWidget* pagina = e.PageControl1 ? e.PageControl1->currentWidget() : nullptr;
  fecha();
  if (!r.recusada) return std::nullopt;
  RecusaDaEmpresa out;
  out.mensagem = r.mensagem;
  const auto& indice = erp::parameters::IndiceParametros::Editor();
  if (const auto* p = r.controle.isEmpty() ? nullptr : indice.DoAlvo(r.controle)) {
    out.aba = p->pagina.isEmpty()
                  ? p->abaLegenda
                  : p->abaLegenda + erp::parameters::kSeparadorLugar.toString() + p->pagina;
    out.parametro = p->legenda;
    out.alvo = p->alvo;
  } else if (QWidget* w = e.Controle(r.controle)) {
    out.aba = AbasAte(w);
    out.alvo = r.controle;
  } else if (pagina && pagina != paginaAntes) {
    // A refusal without a control of its own brought the page it is about to the front.
    QWidget* aberta = pagina;
    while (auto* dentro = aberta->findChild<QTabWidget*>()) {
      if (!dentro->currentWidget()) break;
      aberta = dentro->currentWidget();
    }
    out.aba = AbasAte(aberta->findChild<QWidget*>());
    out.alvo = aberta->objectName();
  }
  return out;
}

}  // namespace

void TF_ParametrosVenda::btnVerificaEmpresasClick() {
  std::vector<EmpresaAVerificar> empresas;
  const erp::db::Value atual = MainTable.Active() && !MainTable.IsEmpty()
                                   ? MainTable.FieldByName(kCodigoEmpresa).AsValue()
                                   : erp::db::Value();
  if (MainTable.Active()) {
    for (MainTable.First(); !MainTable.Eof(); MainTable.Next()) {
      empresas.push_back({static_cast<int>(MainTable.FieldByName(kCodigoEmpresa).AsInteger()),
                          MainTable.FieldByName(kRazaoSocial).AsString()});
    }
  }
  if (empresas.empty()) {
    erp::ui::Messages().Information(QStringLiteral("Não há empresas com parâmetros a verificar."));
    return;
  }
  // One hidden editor checks every company; it goes before an editor is opened for the user.
  std::unique_ptr<TF_ParametrosVendaDetalhe> verificador;
  TF_ParametrosVendaDetalheVerificaEmpresas dialogo(this);
  dialogo.DefineEmpresas(std::move(empresas));
  dialogo.Verifica = [this, &verificador](int empresa) {
    if (!verificador) {
      verificador = std::make_unique<TF_ParametrosVendaDetalhe>(this);
      verificador->Q_ObservacaoBloqueioDevolucao = &Q_ObservacaoBloqueioDevolucao;
    }
    return VerificaEmpresa(*verificador, MainTable, &Q_ObservacaoBloqueioDevolucao, empresa);
  };
  dialogo.AbreEditor = [this, &verificador](int empresa, const QString& alvo) {
    verificador.reset();
    AbreEditorNoParametro(empresa, alvo);
  };
  erp::ui::ShowModal(dialogo);
  verificador.reset();
  if (!atual.IsNull()) MainTable.Locate(kCodigoEmpresa, {atual});
}

// ---------------------------------------------------------------------------------------------
// Changing settings in many companies

namespace {

using erp::parameters::ControlKind;
using erp::parameters::Parametro;

// The kinds whose value a user types, ticks or picks in one control of the editor.
bool AlteravelEmVarias(const Parametro& p) {
  if (!p.controle || p.coluna.isEmpty()) return false;
  switch (p.controle->kind) {
    case ControlKind::NumericEdit:
    case ControlKind::TextEdit:
    case ControlKind::MaskedTimeEdit:
    case ControlKind::TimeEdit:
    case ControlKind::DateEdit:
    case ControlKind::SpinEdit:
    case ControlKind::Memo:
    case ControlKind::CheckBox:
    case ControlKind::RadioGroup:
    case ControlKind::LookupCodeField:
      return true;
    default:
      return false;
  }
}

// While a company is stored, what the editor and its save would show the user is kept for the
// result instead: a warning or error is the refusal's text. A question of the save (a job at
// another time, …) is put to the user the first time it comes up in the run, and the answer holds
// for the same question in the companies after it; No refuses the company with the question's
// text. Questions asked while the editor closes after a refusal (keep the changes?) are answered
// No.
class RespostasDaGravacao : public erp::ui::ScriptedMessages {
 public:
  RespostasDaGravacao(erp::ui::MessageService& usuario, std::map<QString, erp::ui::Answer>& dadas)
      : usuario_(usuario), dadas_(dadas) {}
  using MessageService::Show;
  erp::ui::Answer Show(erp::ui::MessageKind kind, erp::ui::MessageButtons buttons,
                       const QString& text, const QString& caption,
                       const QString& details) override {
    if (buttons == erp::ui::MessageButtons::Ok) {
      if (kind == erp::ui::MessageKind::Error || kind == erp::ui::MessageKind::Warning) {
        recusa = text;
      }
      return erp::ui::Answer::Ok;
    }
    if (fechando) return erp::ui::Answer::No;
    auto at = dadas_.find(text);
    if (at == dadas_.end()) {
      const erp::ui::Answer resposta = usuario_.Show(
          kind, buttons,
          text + QStringLiteral("\n\nA resposta vale para as demais empresas desta alteração."),
          caption, details);
      at = dadas_.emplace(text, resposta).first;
    }
    if (at->second != erp::ui::Answer::Yes) pergunta = text;
    return at->second;
  }
  QString recusa;
  QString pergunta;
  bool fechando = false;

 private:
  erp::ui::MessageService& usuario_;
  std::map<QString, erp::ui::Answer>& dadas_;
};

// The value's control in the dialog: made by the editor's maker of its kind, bound to a copy of
// the current company's row that is never stored.
struct ControleDoValor {
  const Parametro* parametro = nullptr;
  QWidget* controle = nullptr;
  erp::ui::FieldBinding* binding = nullptr;
};

// Puts the value of the dialog's control into the editor's control as the user would: typed and
// left, clicked or picked. Returns why the editor does not take it (empty when it does).
QString TransfereValor(TF_ParametrosVendaDetalhe& e, const ControleDoValor& origem) {
  const Parametro& p = *origem.parametro;
  QWidget* alvo = e.Controle(p.alvo);
  erp::ui::FieldBinding* destino = erp::ui::FieldBinding::Of(alvo);
  if (!alvo || !destino) return QStringLiteral("O parâmetro não está no editor.");
  e.MostraControle(p.alvo);
  if (!alvo->isVisibleTo(&e) || !alvo->isEnabled() || destino->IsReadOnly()) {
    return QStringLiteral(
               "\"%1\" está bloqueado nesta empresa pelos outros parâmetros da aba %2; altere-o "
               "no editor da empresa.")
        .arg(p.legenda, p.abaLegenda);
  }
  if (auto* de = dynamic_cast<erp::ui::EditBinding*>(origem.binding)) {
    auto* para = static_cast<erp::ui::EditBinding*>(destino);
    para->SetText(de->Text());
    para->RunExit();
  } else if (auto* dm = dynamic_cast<erp::ui::MemoBinding*>(origem.binding)) {
    auto* para = static_cast<erp::ui::MemoBinding*>(destino);
    para->SetText(dm->Text());
    para->RunExit();
  } else if (auto* dc = dynamic_cast<erp::ui::CheckBoxBinding*>(origem.binding)) {
    auto* para = static_cast<erp::ui::CheckBoxBinding*>(destino);
    if (para->IsChecked() != dc->IsChecked()) para->Box()->click();
  } else if (auto* dr = dynamic_cast<erp::ui::RadioGroupBinding*>(origem.binding)) {
    auto* para = static_cast<erp::ui::RadioGroupBinding*>(destino);
    const int item = dr->ItemIndex();
    if (item >= 0 && para->ItemIndex() != item && para->Button(item)) para->Button(item)->click();
  }
  return {};
}

QString AbaAtual(const TF_ParametrosVendaDetalhe& e) {
  if (!e.PageControl1 || e.PageControl1->currentIndex() < 0) return {};
  return e.PageControl1->tabText(e.PageControl1->currentIndex()).remove(QLatin1Char('&'));
}

}  // namespace

void TF_ParametrosVenda::btnAlteraVariasClick() {
  erp::db::Connection* conexao = MainTable.GetConnection();
  // The companies the user may change: those listed (permitted to the user), and none for a user
  // whom the ERP denies changes.
  {
    TCF_DetailGridXE direitos;
    direitos.LeDireitos(*conexao);
    if (direitos.NO_Update) {
      erp::ui::Messages().Warning(TCF_DetailGridXE::UpdateDeniedText());
      return;
    }
  }
  std::vector<EmpresaAlteravel> empresas;
  {
    Query lista(conexao);
    lista.SetSQL(erp::parameters::ParametrosVendaListaSql());
    lista.Open();
    for (lista.First(); !lista.Eof(); lista.Next()) {
      empresas.push_back({static_cast<int>(lista.FieldByName(kCodigoEmpresa).AsInteger()),
                          lista.FieldByName(kRazaoSocial).AsString()});
    }
  }
  if (empresas.empty()) {
    erp::ui::Messages().Information(QStringLiteral("Não há empresas com parâmetros para alterar."));
    return;
  }
  const int atual = MainTable.Active() && !MainTable.IsEmpty()
                        ? static_cast<int>(MainTable.FieldByName(kCodigoEmpresa).AsInteger())
                        : empresas.front().codigo;

  // The row the values are entered on: the current company's, read whole as the editor reads it,
  // edited in memory and never stored.
  Query valores(conexao);
  valores.SetSQL(erp::parameters::ParametrosVendaLinhaSql());
  valores.ParamByName(kCodigoEmpresa) = erp::db::Value(atual);
  valores.Open();
  valores.SetCachedUpdates(true);
  valores.Edit();
  erp::db::DataSource fonte;
  fonte.SetDataSet(&valores);

  const auto& indice = erp::parameters::IndiceParametros::Editor();
  std::set<const Parametro*> alteraveis;
  for (const Parametro* p : indice.Copiaveis()) {
    if (AlteravelEmVarias(*p)) alteraveis.insert(p);
  }
  std::map<QString, ControleDoValor> controles;

  TF_ParametrosVendaDetalheAlteraVarias dialogo(this);
  erp::parameters::EditorBuilder construtor(&dialogo, &fonte);
  dialogo.Procura = [&](const QString& texto) {
    std::vector<ParametroAchado> achados;
    for (const Parametro* p : indice.Procura(texto)) {
      if (alteraveis.count(p)) {
        achados.push_back({p->alvo, p->abaLegenda, p->pagina, p->legenda, {}, false});
      }
    }
    return achados;
  };
  dialogo.CriaControle = [&](const QString& alvo, QWidget* dono) -> QWidget* {
    const Parametro* p = indice.DoAlvo(alvo);
    if (!p || !alteraveis.count(p)) return nullptr;
    const erp::parameters::MadeControl feito =
        erp::parameters::DefaultMaker(p->controle->kind)({*p->controle, dono, &fonte, construtor});
    if (!feito.control || !feito.binding) {
      delete feito.control;
      return nullptr;
    }
    // A look-up's search needs the editor around it; here the code is typed, and the save checks
    // it in each company.
    if (p->controle->kind == ControlKind::LookupCodeField) {
      for (auto* b : feito.control->findChildren<QAbstractButton*>()) b->setEnabled(false);
    }
    controles[alvo] = {p, feito.control, feito.binding};
    return feito.control;
  };
  dialogo.LiberaControle = [&](const QString& alvo) {
    const auto at = controles.find(alvo);
    if (at == controles.end()) return;
    erp::ui::ReleaseBindings(at->second.controle);
    controles.erase(at);
  };
  dialogo.ValorEscolhido = [&](const QString& alvo) -> QString {
    const auto at = controles.find(alvo);
    if (at == controles.end()) return {};
    at->second.binding->RunExit();  // the control's own check
    // A masked time keeps the time typed in its text until the save derives the stored time.
    if (at->second.parametro->controle->kind == ControlKind::MaskedTimeEdit) {
      return valores.FieldByName(at->second.binding->FieldName()).AsString();
    }
    return erp::parameters::TextoNaLinha(*at->second.parametro, valores);
  };
  dialogo.ValorNaEmpresa = [&, linha = std::make_shared<Query>(conexao)](
                               int empresa, const QString& alvo) -> QString {
    const Parametro* p = indice.DoAlvo(alvo);
    if (!p) return {};
    if (!linha->Active() || linha->FieldByName(kCodigoEmpresa).AsInteger() != empresa) {
      linha->Close();
      linha->SetSQL(erp::parameters::ParametrosVendaLinhaSql());
      linha->ParamByName(kCodigoEmpresa) = erp::db::Value(empresa);
      linha->Open();
    }
    return linha->IsEmpty() ? QString() : erp::parameters::TextoNaLinha(*p, *linha);
  };

  // One hidden editor for the whole run: each company is opened in it, given the values as the
  // user would give them, and stored by its own save.
  std::unique_ptr<EditorDaOperacao> editor;
  std::map<QString, erp::ui::Answer> respostasDadas;
  dialogo.InicioDaAplicacao = [&] {
    respostasDadas.clear();
    editor = std::make_unique<EditorDaOperacao>(F_ParametrosVendaDetalhe, nullptr,
                                                &Q_ObservacaoBloqueioDevolucao);
    TF_ParametrosVendaDetalhe& e = **editor;
    e.setAttribute(Qt::WA_DontShowOnScreen, true);
    e.MainTable = &MainTable;
    e.LeDireitos(*conexao);
  };
  dialogo.FimDaAplicacao = [&] {
    editor.reset();
    Reabre();
  };
  dialogo.Aplica = [&](int empresa, const std::vector<QString>& alvos) {
    ResultadoEmpresa r;
    TF_ParametrosVendaDetalhe& e = **editor;
    if (e.NO_Update) {
      r.mensagem = TCF_DetailGridXE::UpdateDeniedText();
      return r;
    }
    if (!MainTable.Locate(kCodigoEmpresa, {erp::db::Value(empresa)})) {
      r.mensagem = QStringLiteral("A empresa %1 não tem parâmetros.").arg(empresa);
      return r;
    }
    RespostasDaGravacao respostas(erp::ui::Messages(), respostasDadas);
    try {
      e.Altera();
      e.show();
      for (const QString& alvo : alvos) {
        const ControleDoValor& c = controles.at(alvo);
        QString recusa = TransfereValor(e, c);
        if (recusa.isEmpty() && !respostas.pergunta.isEmpty()) recusa = respostas.pergunta;
        if (recusa.isEmpty() && !respostas.recusa.isEmpty()) recusa = respostas.recusa;
        if (!recusa.isEmpty()) {
          r.mensagem = recusa;
          r.aba = c.parametro->abaLegenda;
          break;
        }
      }
      // A value another setting of the row changed on its way in is not what the user chose.
      for (const QString& alvo : alvos) {
        if (!r.mensagem.isEmpty()) break;
        const ControleDoValor& c = controles.at(alvo);
        const Parametro& p = *c.parametro;
        // The column the control writes (a masked time writes its text; the save derives the
        // stored time from it).
        const QString coluna = c.binding->FieldName();
        const erp::db::Value escolhido = valores.FieldByName(coluna).AsValue();
        const erp::db::Value ficou = MainTable.FieldByName(coluna).AsValue();
        const bool mesmo = coluna == p.coluna ? erp::parameters::MesmoValor(p, escolhido, ficou)
                                              : erp::parameters::MesmoValor(escolhido, ficou);
        if (!mesmo) {
          r.mensagem = QStringLiteral(
                           "\"%1\" não fica com o valor escolhido nesta empresa: outro parâmetro "
                           "da aba %2 o altera.")
                           .arg(p.legenda, p.abaLegenda);
          r.aba = p.abaLegenda;
        }
      }
      if (r.mensagem.isEmpty()) {
        e.ExecutaOnExit();
        e.Grava();
        r.gravada = true;
      }
    } catch (const erp::db::SilentAbort&) {
      r.mensagem = !respostas.pergunta.isEmpty() ? respostas.pergunta : respostas.recusa;
      if (r.mensagem.isEmpty()) r.mensagem = QStringLiteral("A gravação foi recusada.");
      r.aba = AbaAtual(e);
    } catch (const erp::db::DatabaseError& x) {
      r.mensagem = erp::ui::DatabaseErrorText(x);
      r.aba = AbaAtual(e);
    } catch (const erp::db::Error& x) {
      r.mensagem = x.Message();
      r.aba = AbaAtual(e);
    }
    // The editor closes; after a refusal what was put in is discarded.
    respostas.fechando = true;
    e.close();
    if (MainTable.IsEditing()) MainTable.Cancel();
    if (!r.gravada) MainTable.CancelUpdates();
    return r;
  };

  dialogo.DefineEmpresas(empresas);
  erp::ui::ShowModal(dialogo);
  dialogo.LiberaControle = {};
  for (auto& [alvo, c] : controles) erp::ui::ReleaseBindings(c.controle);
  fonte.SetDataSet(nullptr);
  valores.Cancel();
  Reabre();
}
