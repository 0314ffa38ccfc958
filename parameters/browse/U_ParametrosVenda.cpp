#include "parameters/browse/U_ParametrosVenda.h"

#include <QTimer>

#include <QEvent>
#include <QHeaderView>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <optional>

#include "globals/Global_Library.h"
#include "parameters/browse/ParametrosConsulta.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheComparaEmpresas.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheVerificaEmpresas.h"
#include "parameters/editor/IndiceParametros.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "parameters/record/U_ParametrosVendaGravacao.h"
#include "parameters/record/U_ParametrosVendaValidacao.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatabaseMessages.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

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
